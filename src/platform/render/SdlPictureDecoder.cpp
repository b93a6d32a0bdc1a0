/*
 * Turns encoded picture bytes in memory into a tightly packed RGBA picture, or gives a reason for
 * refusing them. Decoding checks the input length, then the size in a PNG header, and only then
 * lets SDL_image decode. The result is converted if needed, measured again and copied out, so the
 * returned picture owns its pixels and no SDL surface outlives the call. Both size checks use one
 * limit, taken from the renderer when there is one.
 */
#include "platform/render/SdlPictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/render/Renderer.h"

namespace morvi::platform {

namespace {

// Bytes 00 00 04 00 give 1024. Each shifted byte is widened to unsigned first, since a high byte
// of 0x80 or more shifted by 24 would not fit a signed int.
std::uint32_t bigEndian(const std::uint8_t* at) {
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

// The size a PNG's header declares; false when the bytes are no PNG header.
bool pngSize(const std::uint8_t* data, std::size_t size, std::uint32_t& width, std::uint32_t& height) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes reach just past the height: signature in 0 to 7, chunk length in 8 to 11, the name
    // IHDR in 12 to 15, width from 16, height from 20.
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    width = bigEndian(data + 16);
    height = bigEndian(data + 20);
    return true;
}

std::string tooLarge(std::uint64_t width, std::uint64_t height, int side) {
    return "declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than the " +
           std::to_string(side) + " x " + std::to_string(side) + " a picture may have";
}

}  // namespace

SdlPictureDecoder::SdlPictureDecoder(const Renderer* renderer) : m_renderer(renderer) {
    // Once, here: SDL_image would start its PNG reader at the first decode,
    // which may run on a worker thread beside another.
    IMG_Init(IMG_INIT_PNG);
}

// A GPU side of 4096 gives 4096, one of 16384 gives 8192, and an unknown one (0) also gives 8192.
int SdlPictureDecoder::maxSide() const {
    const int gpu = m_renderer ? m_renderer->maxTextureSide() : 0;
    return gpu > 0 ? std::min(gpu, MAX_SIDE) : MAX_SIDE;
}

std::optional<Picture> SdlPictureDecoder::decode(const std::uint8_t* data, std::size_t size,
                                                 std::string& error) const {
    if (!data || size == 0) {
        error = "no bytes";
        return std::nullopt;
    }
    // SDL takes the length as an int, so a longer input would be cut by the cast below.
    if (size > static_cast<std::size_t>(INT_MAX)) {
        error = "too large";
        return std::nullopt;
    }
    const int side = maxSide();
    std::uint32_t declaredWidth = 0, declaredHeight = 0;
    // Compared as unsigned: a declared side of 2^31 or more would turn negative as an int and
    // pass. Bytes without a PNG header skip this test and are measured after decoding.
    if (pngSize(data, size, declaredWidth, declaredHeight) &&
        (declaredWidth > static_cast<std::uint32_t>(side) || declaredHeight > static_cast<std::uint32_t>(side))) {
        error = tooLarge(declaredWidth, declaredHeight, side);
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
        // The conversion made a separate surface, so the loaded one goes whether or not it
        // succeeded.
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
    // Catches the formats whose size was not known before decoding. The message is built before
    // the surface is freed because it reads the size from it.
    if (rgba->w > side || rgba->h > side) {
        error = tooLarge(static_cast<std::uint64_t>(rgba->w), static_cast<std::uint64_t>(rgba->h), side);
        SDL_FreeSurface(rgba);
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
    // A surface row may end in padding, which the picture must not contain. At 3 pixels wide a row
    // holds 12 bytes; with a pitch of 16 the loop copies 12 and skips 4.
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
