#include "platform/render/SdlPictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstddef>
#include <cstdint>

namespace morvi::platform {

std::optional<Picture> SdlPictureDecoder::decode(const std::uint8_t* data, std::size_t size,
                                                 std::string& error) const {
    if (!data || size == 0) {
        error = "no bytes";
        return std::nullopt;
    }
    if (size > static_cast<std::size_t>(INT_MAX)) {
        error = "too large";
        return std::nullopt;
    }
    SDL_RWops* in = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!in) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_Surface* loaded = IMG_Load_RW(in, 1);  // closes the stream
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    // PNG pages already come as RGBA; anything else is converted once.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) {
            error = SDL_GetError();
            return std::nullopt;
        }
    }
    if (rgba->w <= 0 || rgba->h <= 0) {
        SDL_FreeSurface(rgba);
        error = "a picture without pixels";
        return std::nullopt;
    }
    // Filled straight from the surface: an atlas page is tens of megabytes,
    // and clearing it first would touch every byte once more.
    Picture picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    const std::size_t rows = static_cast<std::size_t>(rgba->h);
    if (static_cast<std::size_t>(rgba->pitch) == row) {
        picture.rgba.assign(pixels, pixels + row * rows);
    } else {
        picture.rgba.reserve(row * rows);
        for (std::size_t y = 0; y < rows; ++y) {
            const std::uint8_t* line = pixels + y * static_cast<std::size_t>(rgba->pitch);
            picture.rgba.insert(picture.rgba.end(), line, line + row);
        }
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace morvi::platform
