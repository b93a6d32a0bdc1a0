#pragma once
// Turns the bytes of a picture file into pixels. Code outside the platform
// layer decodes through this interface, so that it links without SDL; the
// application hands in the SDL implementation.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/Picture.h"

namespace morvi::platform {

class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // Null, with the reason in error, when the bytes are not a picture. It may
    // be called on a worker thread (a window's loading), beside other calls.
    virtual std::optional<Picture> decode(const std::uint8_t* data, std::size_t size, std::string& error) const = 0;
};

}  // namespace morvi::platform
