/*
 * Draws a labelled PNG sheet of sprites in two passes. The first measures the labels on a
 * throwaway context and gives every heading and sprite a position, because the sheet's height must
 * be known before its surface can be created. The second paints the background and headings, then
 * for each sprite a checkerboard, the art and its name. The PNG is written under a temporary name
 * and renamed at the end; a failure to create, write or rename returns false with a reason.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include <cairo.h>

namespace morvi::atlasgen {

namespace {

constexpr int MIN_SHEET_WIDTH = 1024;
constexpr int MARGIN = 12;
// Separates cells in a row, rows from each other, and an atlas from the next heading.
constexpr int GAP = 14;
constexpr int CHECK = 8;
constexpr double LABEL_SIZE = 11;
// Room kept under each picture. The label's baseline lies LABEL_SIZE + 2 = 13 down, which leaves 3
// pixels for descenders.
constexpr int LABEL_HEIGHT = 16;
constexpr double HEADING_SIZE = 15;
constexpr int HEADING_HEIGHT = 28;

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// Cairo's ARGB32 wants each pixel as one native-endian 32-bit word with the colours already
// multiplied by alpha, while the image holds separate R, G, B, A bytes. Rows are addressed by
// cairo's stride, which may exceed width * 4. Direct pixel access has to sit between the flush and
// the mark_dirty call.
Surface premultiplied(const RgbaImage& image) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return surface;
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* in = image.at(x, y);
            const unsigned a = in[3];
            // Adding 127 rounds to nearest: c = 200, a = 128 gives 25727 / 255 = 100. The result
            // never exceeds a, as premultiplied colour requires.
            const auto times = [a](unsigned c) { return (c * a + 127) / 255; };
            const std::uint32_t argb = (a << 24) | (times(in[0]) << 16) | (times(in[1]) << 8) | times(in[2]);
            std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, &argb, 4);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// x and y are the top left of the cell, not of the picture, which is centred in it later. `sprite`
// points into the caller's atlases and is valid only during write.
struct Placed {
    const ContactSheet::Sprite* sprite = nullptr;
    int x = 0;
    int y = 0;
    int cellWidth = 0;
};

struct Heading {
    std::string text;
    int y = 0;
};

// Uses the advance, not the inked width, and depends on the font currently set, so useLabelFont
// must have run on this context.
double labelWidth(cairo_t* context, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(context, text.c_str(), &extents);
    return extents.x_advance;
}

// Shared by measuring and drawing, so that the cell widths fit the text really drawn.
void useLabelFont(cairo_t* context) {
    cairo_select_font_face(context, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, LABEL_SIZE);
}

}  // namespace

// Every sprite's picture must be set and stay alive until the call returns.
bool ContactSheet::write(const std::string& file, const std::vector<Atlas>& atlases, std::string& reason) {
    // Measuring text needs a context; a scratch one serves the layout pass.
    Surface scratch(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    std::unique_ptr<cairo_t, ContextRelease> measure(cairo_create(scratch.get()));
    useLabelFont(measure.get());

    int sheetWidth = MIN_SHEET_WIDTH;
    for (const Atlas& atlas : atlases)
        for (const Sprite& sprite : atlas.sprites) {
            // A name wider than its picture widens the cell, so neighbouring labels cannot run
            // together. The sheet grows to fit the widest cell: one of 1100 makes it 1124 wide.
            const int cell = std::max(sprite.picture->width,
                                      static_cast<int>(std::ceil(labelWidth(measure.get(), sprite.name))));
            sheetWidth = std::max(sheetWidth, cell + 2 * MARGIN);
        }

    std::vector<Placed> placed;
    std::vector<Heading> headings;
    int y = MARGIN;
    for (const Atlas& atlas : atlases) {
        headings.push_back({atlas.name, y});
        y += HEADING_HEIGHT;
        int x = MARGIN;
        int rowHeight = 0;
        for (const Sprite& sprite : atlas.sprites) {
            const int cell = std::max(sprite.picture->width,
                                      static_cast<int>(std::ceil(labelWidth(measure.get(), sprite.name))));
            // On a 1024 sheet the right limit is 1012: at x = 800 a cell of 212 still fits, one of
            // 213 wraps. The first cell of a row never wraps, which would only add an empty row.
            if (x > MARGIN && x + cell > sheetWidth - MARGIN) {
                y += rowHeight + GAP;
                x = MARGIN;
                rowHeight = 0;
            }
            placed.push_back({&sprite, x, y, cell});
            x += cell + GAP;
            rowHeight = std::max(rowHeight, sprite.picture->height + LABEL_HEIGHT);
        }
        // Closes the last row. An atlas without sprites adds just its heading and a gap.
        y += rowHeight + GAP;
    }
    const int sheetHeight = y + MARGIN;

    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetWidth, sheetHeight));
    // Cairo reports failure through the surface's status, not a null pointer; a layout too large
    // for an image surface ends here, before any file is touched.
    if (cairo_surface_status(sheet.get()) != CAIRO_STATUS_SUCCESS) {
        reason = cairo_status_to_string(cairo_surface_status(sheet.get()));
        return false;
    }
    std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(sheet.get()));
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, 0.17, 0.20, 0.25);
    cairo_paint(cr);

    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, HEADING_SIZE);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.35);
    for (const Heading& heading : headings) {
        cairo_move_to(cr, MARGIN, heading.y + HEADING_SIZE + 2);
        cairo_show_text(cr, heading.text.c_str());
    }

    useLabelFont(cr);
    for (const Placed& p : placed) {
        const RgbaImage& picture = *p.sprite->picture;
        // Integer division keeps the art on whole pixels, so it is copied without blurring.
        const int left = p.x + (p.cellWidth - picture.width) / 2;
        // A grey checkerboard over the canvas shows its extent and both dark and light art.
        for (int cy = 0; cy < picture.height; cy += CHECK)
            for (int cx = 0; cx < picture.width; cx += CHECK) {
                const bool dark = ((cx / CHECK) + (cy / CHECK)) % 2 == 0;
                cairo_set_source_rgb(cr, dark ? 0.50 : 0.62, dark ? 0.50 : 0.62, dark ? 0.50 : 0.62);
                // Squares at the right and bottom edges are cut to the canvas: a width of 20 gives
                // 8, 8 and 4.
                cairo_rectangle(cr, left + cx, p.y + cy, std::min(CHECK, picture.width - cx),
                                std::min(CHECK, picture.height - cy));
                cairo_fill(cr);
            }
        Surface art = premultiplied(picture);
        // The context takes its own reference, so `art` may be released at the end of the
        // iteration. Painting covers the whole sheet, but the source is transparent outside the
        // picture, so the rest stays as it was.
        cairo_set_source_surface(cr, art.get(), left, p.y);
        cairo_paint(cr);

        const double textWidth = labelWidth(cr, p.sprite->name);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
        cairo_move_to(cr, p.x + (p.cellWidth - textWidth) / 2, p.y + picture.height + LABEL_SIZE + 2);
        cairo_show_text(cr, p.sprite->name.c_str());
    }
    cairo_surface_flush(sheet.get());

    // Kept beside the target so that the rename stays on one file system; until then an existing
    // sheet is left untouched.
    const std::string temporary = file + ".tmp";
    const cairo_status_t status = cairo_surface_write_to_png(sheet.get(), temporary.c_str());
    std::error_code ec;
    if (status != CAIRO_STATUS_SUCCESS) {
        // The removal's own error is ignored, so that the reason names the failed write.
        std::filesystem::remove(temporary, ec);
        reason = cairo_status_to_string(status);
        return false;
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        reason = "cannot rename " + temporary + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace morvi::atlasgen
