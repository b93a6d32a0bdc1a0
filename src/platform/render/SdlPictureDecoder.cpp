#include "platform/render/SdlPictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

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
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Picture picture(rgba->w, rgba->h);
    if (!picture.valid()) {
        SDL_FreeSurface(rgba);
        error = "a picture without pixels";
        return std::nullopt;
    }
    SDL_LockSurface(rgba);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture.rgba.data() + static_cast<std::size_t>(y) * row,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace morvi::platform
