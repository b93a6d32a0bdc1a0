#pragma once
// Picture files (PNG and whatever else SDL2_image reads) from memory into
// straight-alpha RGBA pictures.

#include "platform/render/PictureDecoder.h"

namespace morvi::platform {

class SdlPictureDecoder : public PictureDecoder {
public:
    std::optional<Picture> decode(const std::uint8_t* data, std::size_t size, std::string& error) const override;
};

}  // namespace morvi::platform
