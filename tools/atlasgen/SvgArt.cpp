/*
 * Turns one SVG file into two straight-alpha pictures, at full and at half scale. The file is
 * loaded, its size settled in design pixels and checked against the limit before a canvas is
 * allocated. It is then drawn twice from the vectors, each time on a fresh Cairo surface, so the
 * half picture is not a shrunken copy of the full one. Library objects sit in unique_ptr with the
 * deleters below, so early returns release them too.
 */
#include "SvgArt.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace morvi::atlasgen {

namespace {

struct HandleRelease {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Takes ownership of `error`: the text is copied out before the error is freed, so the caller must
// not use it afterwards. Null is allowed.
std::string takeMessage(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

// A design size rounded up to whole pixels; a hair over a whole number (from
// unit conversion) does not add a column.
int canvasSide(double designSide) { return static_cast<int>(std::ceil(designSide - 1e-6)); }

// Cairo's premultiplied native-endian ARGB to straight RGBA.
RgbaImage straightPixels(cairo_surface_t* surface) {
    // Cairo may hold pending drawing; it must be flushed before the pixel memory is read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb;
            // Read as one native word, so the shifts below find the channels on either byte order.
            // Rows are `stride` bytes apart, which may exceed width * 4.
            std::memcpy(&argb, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
            const unsigned a = argb >> 24;
            std::uint8_t* out = image.at(x, y);
            // The image starts zero-filled, so skipping leaves four zero bytes and keeps the
            // division below from dividing by 0.
            if (a == 0) continue;  // transparent black
            // Rounds to nearest: c = 64 at a = 128 gives (16320 + 64) / 128 = 128. The cap holds a
            // channel greater than its alpha to 255.
            const auto unmultiply = [a](unsigned c) { return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a)); };
            out[0] = unmultiply((argb >> 16) & 0xff);
            out[1] = unmultiply((argb >> 8) & 0xff);
            out[2] = unmultiply(argb & 0xff);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

bool renderAt(RsvgHandle* handle, double designWidth, double designHeight, double scale, int canvasWidth,
              int canvasHeight, RgbaImage& image, std::string& reason) {
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvasWidth, canvasHeight));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        reason = cairo_status_to_string(cairo_surface_status(surface.get()));
        return false;
    }
    std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(surface.get()));
    // The viewport keeps the unrounded size, so the art is not stretched to the canvas: a width of
    // 101 at scale 0.5 draws 50.5 pixels wide on a canvas of 51.
    const RsvgRectangle viewport{0, 0, designWidth * scale, designHeight * scale};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle, context.get(), &viewport, &error)) {
        reason = takeMessage(error);
        return false;
    }
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) {
        reason = cairo_status_to_string(cairo_status(context.get()));
        return false;
    }
    image = straightPixels(surface.get());
    return true;
}

}  // namespace

bool SvgArt::render(const std::string& file, int maxSide, SvgPicture& picture, std::string& reason) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleRelease> handle(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!handle) {
        reason = takeMessage(error);
        return false;
    }
    // Set before the size is asked for, since physical units depend on it: 1in becomes 96 pixels.
    rsvg_handle_set_dpi(handle.get(), 96.0);
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        // No absolute width and height: the view box's size in design pixels.
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        if (!hasViewBox) {
            reason = "states no size (width and height, or a viewBox)";
            return false;
        }
        width = viewBox.width;
        height = viewBox.height;
    }
    // Written as a negation so that a NaN side is refused too.
    if (!(width > 0 && height > 0)) {
        reason = "has no area";
        return false;
    }
    const int canvasWidth = canvasSide(width);
    const int canvasHeight = canvasSide(height);
    if (canvasWidth > maxSide || canvasHeight > maxSide) {
        reason = "is " + std::to_string(canvasWidth) + " x " + std::to_string(canvasHeight) +
                 " pixels, larger than a page of " + std::to_string(maxSide);
        return false;
    }
    // The half canvas derives from the rounded full one. If the second rendering fails,
    // `picture.full` has already been replaced.
    return renderAt(handle.get(), width, height, 1.0, canvasWidth, canvasHeight, picture.full, reason) &&
           renderAt(handle.get(), width, height, 0.5, halfSize(canvasWidth), halfSize(canvasHeight), picture.half,
                    reason);
}

}  // namespace morvi::atlasgen
