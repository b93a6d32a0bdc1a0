#pragma once
// The text engine over SDL2_ttf (FreeType glyphs, HarfBuzz shaping): lays out
// styled runs in the registered fonts or the device font, measures them and
// draws them into premultiplied bitmaps. Sizes are drawn to a quarter pixel.
// Without fonts, or when SDL2_ttf cannot start, text lays out with zero
// metrics and draws nothing; nothing here raises on input.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/FontRegistry.h"
#include "platform/text/TextBitmap.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextMarkup.h"

namespace morvi::platform {

class TtfTextEngine {
public:
    // With the shipped device font registered.
    TtfTextEngine();
    explicit TtfTextEngine(FontRegistry fonts);
    ~TtfTextEngine();
    TtfTextEngine(const TtfTextEngine&) = delete;
    TtfTextEngine& operator=(const TtfTextEngine&) = delete;

    FontRegistry& fonts();
    const FontRegistry& fonts() const;

    TextLayout layout(const std::vector<TextRun>& runs, const TextLayoutOptions& options);
    TextLayout layoutMarkup(std::string_view markup, const TextStyle& base, const TextLayoutOptions& options);
    TextLayout layoutPlain(std::string_view text, const TextStyle& base, const TextLayoutOptions& options);

    // Draws the layout with its top-left corner at (x, y) of the bitmap, over
    // what the bitmap holds; what falls outside is cut.
    void draw(const TextLayout& layout, TextBitmap& bitmap, double x, double y);

    // The characters of text (each once, in order of appearance) that the face
    // drawing `style` does not provide; control characters are not asked for.
    std::u32string missingGlyphs(const TextStyle& style, std::string_view text, bool deviceFonts = false);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace morvi::platform
