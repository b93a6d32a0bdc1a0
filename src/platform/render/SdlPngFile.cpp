/*
 * Moves pictures between files and memory: reading loads the whole file and hands the bytes to the
 * picture decoder, writing wraps the picture's pixels in an SDL surface and saves that as PNG.
 */
#include "platform/render/SdlPngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/render/SdlPictureDecoder.h"

namespace morvi::platform {

std::optional<Picture> SdlPngFile::read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // This decoder has no renderer, so only its fixed side limit applies. An empty file arrives as
    // size 0 and comes back as its "no bytes" error.
    return SdlPictureDecoder().decode(bytes.data(), bytes.size(), error);
}

bool SdlPngFile::write(const std::string& path, const Picture& picture, std::string& error) {
    if (!picture.valid()) {
        error = "the picture has no pixels";
        return false;
    }
    // SDL only reads the pixels here.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()),
                                                              picture.width, picture.height, 32, picture.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = IMG_GetError();
    // The surface only borrowed the pixels, so freeing it leaves the picture intact.
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace morvi::platform
