#pragma once
// Picture files (PNG and whatever else SDL2_image reads) from memory into
// straight-alpha RGBA pictures.

#include "platform/render/PictureDecoder.h"

namespace morvi::platform {

class Renderer;

class SdlPictureDecoder : public PictureDecoder {
public:
    // No picture is ever larger than this on a side, whatever the GPU takes.
    static constexpr int MAX_SIDE = 8192;

    // With a renderer, pictures wider than its textures are refused too; it must outlive the decoder.
    explicit SdlPictureDecoder(const Renderer* renderer = nullptr);

    // A PNG that declares more pixels than a side may hold is refused before any pixel is decoded.
    std::optional<Picture> decode(const std::uint8_t* data, std::size_t size, std::string& error) const override;
    int maxSide() const;

private:
    const Renderer* m_renderer;
};

}  // namespace morvi::platform
