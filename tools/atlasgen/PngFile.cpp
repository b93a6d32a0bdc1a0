#include "PngFile.h"

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include <png.h>

namespace morvi::atlasgen {

namespace {

// libpng reports errors by longjmp; nothing with a destructor lives between
// the setjmp and the calls that may jump.
bool writeStream(std::FILE* out, const RgbaImage& image, const std::vector<png_bytep>& rows, std::string& reason) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        reason = "cannot start libpng";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        reason = "libpng failed to write";
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The game inflates every page at start-up: without row filters the
    // reader skips the costly unfiltering, and on this flat, mostly
    // transparent art the file comes out no larger at the highest level.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool PngFile::write(const std::string& file, const RgbaImage& image, std::string& reason) {
    if (image.width <= 0 || image.height <= 0) {
        reason = "an empty picture";
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(image.at(0, y));
    const std::string temporary = file + ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        reason = "cannot create " + temporary;
        return false;
    }
    const bool written = writeStream(out, image, rows, reason);
    const bool closed = std::fclose(out) == 0;
    std::error_code ec;
    if (written && closed) {
        std::filesystem::rename(temporary, file, ec);
        if (!ec) return true;
        reason = "cannot rename " + temporary + ": " + ec.message();
    } else if (written) {
        reason = "cannot write " + temporary;
    }
    std::filesystem::remove(temporary, ec);
    return false;
}

}  // namespace morvi::atlasgen
