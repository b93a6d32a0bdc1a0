/*
 * Breaks styled runs into lines, measures them with SDL2_ttf and blends the result into a bitmap.
 * layout() has tokenize() cut the runs into words, blanks and breaks, lets LineBuilder place them
 * on lines, and only then sets line heights and alignment, which need the finished lines. draw()
 * takes such a layout and asks the same FontCache for the same styles, so that what is drawn
 * matches what was measured. The cache owns the fonts: a pointer from it may be closed by a later
 * request for another font, so it is used at once and not stored.
 */
#include "platform/text/TtfTextEngine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <list>
#include <set>

#include "platform/debug/debugLog.h"
#include "platform/text/Utf8.h"

namespace morvi::platform {

namespace {

// Sizes go to FreeType as quarter points at 18 dpi: a quarter-pixel em.
constexpr int SIZE_STEPS = 4;
// An em of p points at d dpi is p * d / 72 pixels, so 50 steps give 50 * 18 / 72 = 12.5 pixels.
// SIZE_STEPS has to divide 72 evenly for this to hold.
constexpr unsigned SIZE_DPI = 72 / SIZE_STEPS;
// The most fonts held open at once; every face, size and emboldening takes a place of its own.
constexpr std::size_t FONT_CACHE = 32;
// Characters measured at once when a word is cut to the width.
constexpr std::size_t CUT_WINDOW = 256;

// A face is told apart by the address of its bytes, not by its path or contents. OpenFont shares
// ownership of those bytes, so the address stays taken while the font is open.
struct FontKey {
    const std::vector<std::uint8_t>* bytes = nullptr;
    bool emboldened = false;
    int quarterSize = 0;
    bool operator==(const FontKey&) const = default;
};

// Does not close its font when destroyed; whoever removes an entry from the list calls
// TTF_CloseFont first.
struct OpenFont {
    FontKey key;
    TTF_Font* font = nullptr;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;  // FreeType reads them for the font's life
};

bool isCyrillic(char32_t cp) { return cp >= 0x400 && cp <= 0x52F; }

// Tokens of the line breaker: words, runs of blanks and breaks, each word or
// blank run made of the parts of the runs it spans.
struct Part {
    std::size_t run = 0;
    std::string text;
};
struct Token {
    enum Kind { Word, Blank, Break } kind = Word;
    std::vector<Part> parts;
    std::size_t run = 0;  // Break: the break run
};

// Style changes do not end a word: runs "ab" and "cd" side by side give one Word with two parts,
// so no line breaks between them. Only the plain blank separates words; a no-break space is part
// of its word.
std::vector<Token> tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    bool open = false;  // the last token may still grow
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (runs[r].lineBreak) {
            Token t;
            t.kind = Token::Break;
            t.run = r;
            tokens.push_back(std::move(t));
            open = false;
            continue;
        }
        const std::string& text = runs[r].text;
        for (std::size_t pos = 0; pos < text.size();) {
            const char32_t cp = Utf8::decode(text, pos);
            // Control characters vanish without ending the current token. This also keeps NUL out
            // of the strings that are later passed on as C strings.
            if (cp < 0x20 || cp == 0x7F) continue;
            const Token::Kind kind = cp == ' ' ? Token::Blank : Token::Word;
            // open is tested first because the list may still be empty; it is also what stops a
            // token from growing across a break.
            if (!open || tokens.back().kind != kind) {
                Token t;
                t.kind = kind;
                tokens.push_back(std::move(t));
                open = true;
            }
            std::vector<Part>& parts = tokens.back().parts;
            if (parts.empty() || parts.back().run != r) parts.push_back(Part{r, std::string()});
            Utf8::encode(cp, parts.back().text);
        }
    }
    return tokens;
}

// The open fonts by face and size, and what measures with them.
class FontCache {
public:
    explicit FontCache(FontRegistry fonts) : m_fonts(std::move(fonts)) {
        m_ttfReady = TTF_Init() == 0;
        // A failed start is not fatal: font() then returns null, widths come out as 0 and nothing
        // is drawn.
        if (!m_ttfReady) debugLog("text", "SDL2_ttf could not start: %s", TTF_GetError());
    }
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache() {
        // Fonts have to be closed while the library is still running, so this comes before
        // TTF_Quit(), which in turn is called only to match a successful start.
        for (OpenFont& f : m_open) TTF_CloseFont(f.font);
        m_open.clear();
        if (m_ttfReady) TTF_Quit();
    }

    FontRegistry& fonts() { return m_fonts; }

    // The font that draws the style; the device font when the family's face
    // cannot be opened; null when nothing can.
    TTF_Font* font(const TextStyle& style, bool deviceFonts) {
        if (!m_ttfReady) return nullptr;
        // Rounds to the nearest quarter pixel, so close sizes share one font: 12.3 * 4 = 49.2
        // becomes 49, an em of 12.25 pixels.
        const int quarterSize = static_cast<int>(std::lround(TextStyle::clampSize(style.size) * SIZE_STEPS));
        for (const FontFamily* family : {m_fonts.resolve(style.font, deviceFonts), m_fonts.deviceFont()}) {
            if (!family) continue;
            // A bold file of the family's own is preferred; without one the regular face is
            // emboldened by SDL2_ttf.
            const bool ownBold = style.bold && family->bold.bytes;
            const FontFile& file = ownBold ? family->bold : family->regular;
            if (TTF_Font* f = o_open(file, style.bold && !ownBold, quarterSize)) return f;
        }
        return nullptr;
    }

    // One Cyrillic character makes the whole string Cyrillic for the shaper. The setting stays on
    // the shared font, so it is made anew before each measuring and drawing, which keeps both
    // shaped alike.
    static void setScript(TTF_Font* font, std::string_view text) {
        const char* script = "Latn";
        for (std::size_t pos = 0; pos < text.size();) {
            if (isCyrillic(Utf8::decode(text, pos))) {
                script = "Cyrl";
                break;
            }
        }
        TTF_SetFontScriptName(font, script);  // fails harmlessly without HarfBuzz
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    }

    static double width(TTF_Font* font, const std::string& text) {
        if (!font || text.empty()) return 0;
        setScript(font, text);
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
        return w;
    }

    // How many bytes of text fit in `room` pixels, whole characters only.
    static std::size_t fittingBytes(TTF_Font* font, const std::string& text, double room) {
        if (!font || room <= 0) return 0;
        setScript(font, text);
        int extent = 0;
        int count = 0;
        // Cutting the fraction keeps the result within the room, and the test avoids a cast that
        // would overflow int.
        const int limit = room >= INT_MAX ? INT_MAX : static_cast<int>(room);
        if (TTF_MeasureUTF8(font, text.c_str(), limit, &extent, &count) != 0 || count <= 0) return 0;
        std::size_t pos = 0;
        // SDL2_ttf counts characters while the callers cut bytes, so the count is walked off: one
        // two-byte Cyrillic letter that fits gives 2.
        for (int i = 0; i < count && pos < text.size(); ++i) Utf8::decode(text, pos);
        return pos;
    }

private:
    TTF_Font* o_open(const FontFile& file, bool emboldened, int quarterSize) {
        const FontKey key{file.bytes.get(), emboldened, quarterSize};
        for (auto it = m_open.begin(); it != m_open.end(); ++it) {
            if (it->key == key) {
                // Moving the entry to the front keeps the list in order of use. splice() relinks
                // the node, so the iterator stays valid.
                m_open.splice(m_open.begin(), m_open, it);
                return it->font;
            }
        }
        // Bytes that failed once are not tried again at any size, so the problem is reported once
        // rather than at every request.
        if (m_unusable.count(key.bytes)) return nullptr;
        SDL_RWops* rw = SDL_RWFromConstMem(file.bytes->data(), static_cast<int>(file.bytes->size()));
        // The 1 hands rw to SDL2_ttf, which frees it even when opening fails.
        TTF_Font* font = rw ? TTF_OpenFontDPIRW(rw, 1, quarterSize, SIZE_DPI, SIZE_DPI) : nullptr;
        if (!font) {
            m_unusable.insert(key.bytes);
            m_fonts.reportUnusable(file.path, std::string("is no font SDL2_ttf can read (") + TTF_GetError() + ")");
            return nullptr;
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (emboldened) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        // Makes room by closing the font unused for longest; pointers to it from earlier calls are
        // dead from here on.
        if (m_open.size() >= FONT_CACHE) {
            TTF_CloseFont(m_open.back().font);
            m_open.pop_back();
        }
        m_open.push_front(OpenFont{key, font, file.bytes});
        return font;
    }

    FontRegistry m_fonts;
    bool m_ttfReady = false;
    std::list<OpenFont> m_open;  // most recently used first
    std::set<const std::vector<std::uint8_t>*> m_unusable;
};

// The line breaker: greedy, words move whole to the next line; a word wider
// than a whole line is cut between characters.
class LineBuilder {
public:
    // Keeps references to the runs and the output, so both have to outlive it. The output must
    // start without lines, as pieces are numbered by how many lines it holds.
    LineBuilder(FontCache& impl, const std::vector<TextRun>& runs, const TextLayoutOptions& options,
                TextLayout& out)
        : m_impl(impl), m_runs(runs), m_wrap(options.wrapWidth > 0 && std::isfinite(options.wrapWidth)),
          m_wrapWidth(options.wrapWidth), m_deviceFonts(options.deviceFonts), m_out(out) {}

    void run(const std::vector<Token>& tokens) {
        for (const Token& t : tokens) {
            switch (t.kind) {
                case Token::Break:
                    o_commitBlanks(true);
                    // An empty line takes its height from the break that ends it: in "a\n\nb" the
                    // second break gives the middle line its ascent and descent.
                    if (m_lineEmpty) o_include(m_runs[t.run].style);
                    o_endLine();
                    m_pendingLine = true;
                    // Set after o_endLine(), which clears it. If nothing follows the break, the
                    // style sizes the empty last line.
                    m_lineStyle = &m_runs[t.run].style;
                    break;
                case Token::Blank:
                    for (const Part& p : t.parts) {
                        // Blanks are held back, because only the next token tells whether they
                        // count or are dropped at a wrap.
                        m_blanks.push_back(p);
                        m_blankWidth += o_width(p);
                    }
                    m_pendingLine = true;
                    break;
                case Token::Word: o_word(t); break;
            }
        }
        o_commitBlanks(true);
        if (m_lineStyle && m_lineEmpty) o_include(*m_lineStyle);
        // Text that ends in a break gets one more, empty line, and text made of blanks alone still
        // gets its line.
        if (m_pendingLine || !m_lineEmpty) o_endLine();
    }

private:
    TTF_Font* o_font(std::size_t run) { return m_impl.font(m_runs[run].style, m_deviceFonts); }
    double o_width(const Part& p) { return FontCache::width(o_font(p.run), p.text); }

    // A line is as tall as the tallest ascent and deepest descent on it. SDL2_ttf gives the
    // descent as a negative number, hence the sign.
    void o_include(const TextStyle& style) {
        if (TTF_Font* f = m_impl.font(style, m_deviceFonts)) {
            m_ascent = std::max(m_ascent, static_cast<double>(TTF_FontAscent(f)));
            m_descent = std::max(m_descent, static_cast<double>(-TTF_FontDescent(f)));
        }
    }

    void o_place(std::size_t run, std::string text, double width) {
        o_include(m_runs[run].style);
        TextPiece piece;
        // The current line is appended only by o_endLine(), so the number of finished lines is its
        // index. x is still without alignment, which layout() adds.
        piece.line = m_out.lines.size();
        piece.x = m_x;
        piece.width = width;
        piece.style = m_runs[run].style;
        piece.text = std::move(text);
        m_out.pieces.push_back(std::move(piece));
        m_x += width;
        m_lineEmpty = false;
    }

    // Blanks before a word on the same line, or ending a paragraph, count; at a wrap they are dropped.
    void o_commitBlanks(bool paragraphEnd) {
        // Blanks that end a paragraph must not push it past the wrap width: at 95 of 100 pixels, 8
        // more would make 103, so they are dropped. Blanks that count move m_x and may raise the
        // line, but make no piece.
        if (!m_blanks.empty() && !(paragraphEnd && m_wrap && m_x + m_blankWidth > m_wrapWidth)) {
            for (const Part& p : m_blanks) o_include(m_runs[p.run].style);
            m_x += m_blankWidth;
            m_lineEmpty = false;
        }
        m_blanks.clear();
        m_blankWidth = 0;
    }

    void o_word(const Token& t) {
        std::vector<double> widths;
        double w = 0;
        for (const Part& p : t.parts) {
            widths.push_back(o_width(p));
            w += widths.back();
        }
        // With a wrap width of 100, a word of 40 after 60 pixels of text and a blank of 5 would
        // end at 105, so it starts the next line and the blank is dropped. Blanks alone do not set
        // m_hasWord, so an indented first word is not moved down.
        if (m_wrap && m_hasWord && m_x + m_blankWidth + w > m_wrapWidth) {
            m_blanks.clear();
            m_blankWidth = 0;
            o_endLine();
        } else {
            o_commitBlanks(false);
        }
        m_hasWord = true;
        m_pendingLine = false;
        if (!m_wrap || m_x + w <= m_wrapWidth) {
            for (std::size_t i = 0; i < t.parts.size(); ++i) o_place(t.parts[i].run, t.parts[i].text, widths[i]);
            return;
        }
        // The word is wider than the room left, so its parts are placed in turn: one that fits
        // goes in whole, one that does not is cut.
        for (std::size_t i = 0; i < t.parts.size(); ++i) {
            if (m_x + widths[i] <= m_wrapWidth) {
                o_place(t.parts[i].run, t.parts[i].text, widths[i]);
                continue;
            }
            TTF_Font* font = o_font(t.parts[i].run);
            std::string rest = t.parts[i].text;
            while (!rest.empty()) {
                // A window of characters at a time keeps a long unbroken text linear.
                std::size_t window = 0;
                for (std::size_t n = 0; n < CUT_WINDOW && window < rest.size(); ++n) Utf8::decode(rest, window);
                std::size_t fit = FontCache::fittingBytes(font, rest.substr(0, window), m_wrapWidth - m_x);
                // Without this a wrap width narrower than one character, or a missing font, would
                // loop forever. fit is 0 here and moves past one character.
                if (fit == 0 && m_lineEmpty) Utf8::decode(rest, fit);  // at least one character a line
                if (fit > 0) {
                    std::string head = rest.substr(0, fit);
                    const double headWidth = FontCache::width(font, head);
                    o_place(t.parts[i].run, std::move(head), headWidth);
                    rest.erase(0, fit);
                }
                // A window that fits completely leaves room to try the next one on the same line.
                // If 280 equal characters fit, 256 go in first, then 24 of the next window, and
                // only then does the line end.
                if (fit < window && !rest.empty()) o_endLine();
            }
        }
    }

    // Leaves x and y of the line at 0 for layout() to fill in. Held blanks and m_pendingLine are
    // not reset here; the callers see to them.
    void o_endLine() {
        TextLine line;
        line.width = m_x;
        line.ascent = m_ascent;
        line.descent = m_descent;
        m_out.lines.push_back(line);
        m_x = 0;
        m_ascent = m_descent = 0;
        m_lineEmpty = true;
        m_hasWord = false;
        m_lineStyle = nullptr;
    }

    FontCache& m_impl;
    const std::vector<TextRun>& m_runs;
    bool m_wrap;
    double m_wrapWidth;
    bool m_deviceFonts;
    TextLayout& m_out;

    double m_x = 0;
    double m_ascent = 0;
    double m_descent = 0;
    bool m_lineEmpty = true;
    bool m_hasWord = false;
    bool m_pendingLine = false;             // a break or blanks started a line that must be kept
    const TextStyle* m_lineStyle = nullptr;  // the style of the break that opened an empty line
    std::vector<Part> m_blanks;
    double m_blankWidth = 0;
};

}  // namespace

// Gives the file-local FontCache a name that the class can declare without knowing it.
struct TtfTextEngine::Impl : FontCache {
    using FontCache::FontCache;
};

TtfTextEngine::TtfTextEngine() : TtfTextEngine([] {
    FontRegistry fonts;
    fonts.registerDeviceFont();
    return fonts;
}()) {}

TtfTextEngine::TtfTextEngine(FontRegistry fonts) : m(std::make_unique<Impl>(std::move(fonts))) {}

TtfTextEngine::~TtfTextEngine() = default;

FontRegistry& TtfTextEngine::fonts() { return m->fonts(); }
const FontRegistry& TtfTextEngine::fonts() const { return m->fonts(); }

TextLayout TtfTextEngine::layout(const std::vector<TextRun>& runs, const TextLayoutOptions& options) {
    TextLayout out;
    out.deviceFonts = options.deviceFonts;
    LineBuilder(*m, runs, options, out).run(tokenize(runs));

    // Leading goes between lines, not after the last.
    const double leading = std::isfinite(options.leading) ? options.leading : 0;
    double y = 0;
    for (TextLine& line : out.lines) {
        line.y = y;
        y += line.height() + leading;
        out.width = std::max(out.width, line.width);
    }
    // A strongly negative leading can lift the last line above the first, so the height is kept
    // from going below 0.
    if (!out.lines.empty()) out.height = std::max(0.0, out.lines.back().y + out.lines.back().height());

    // Lines are aligned inside the wrap width, or inside the widest line when nothing wraps.
    const double box = options.wrapWidth > 0 && std::isfinite(options.wrapWidth) ? options.wrapWidth : out.width;
    double share = 0;
    if (options.align == TextAlign::Center) share = 0.5;
    else if (options.align == TextAlign::Right) share = 1;
    // Centred in a box of 200, a line of 120 starts at (200 - 120) * 0.5 = 40. A line wider than
    // the box stays at 0 instead of running out on the left.
    for (TextLine& line : out.lines) line.x = std::max(0.0, (box - line.width) * share);
    for (TextPiece& piece : out.pieces) piece.x += out.lines[piece.line].x;
    return out;
}

TextLayout TtfTextEngine::layoutMarkup(std::string_view markup, const TextStyle& base,
                                       const TextLayoutOptions& options) {
    return layout(TextMarkup::parse(markup, base), options);
}

TextLayout TtfTextEngine::layoutPlain(std::string_view text, const TextStyle& base, const TextLayoutOptions& options) {
    return layout(TextMarkup::plain(text, base), options);
}

// x and y say where the layout's top-left corner falls in the bitmap; pixels outside the bitmap
// are clipped one by one.
void TtfTextEngine::draw(const TextLayout& layout, TextBitmap& bitmap, double x, double y) {
    if (bitmap.empty() || !std::isfinite(x) || !std::isfinite(y)) return;
    for (const TextPiece& piece : layout.pieces) {
        if (piece.line >= layout.lines.size() || piece.text.empty()) continue;
        TTF_Font* font = m->font(piece.style, layout.deviceFonts);
        if (!font) continue;
        FontCache::setScript(font, piece.text);
        const std::uint32_t c = piece.style.color;
        const SDL_Color colour{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), 255};
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), colour);
        if (!glyphs) continue;

        // SDL2_ttf widens the picture to the left for a first glyph that
        // reaches left of the pen, and upwards for glyphs above the ascent.
        int top = TTF_FontAscent(font);
        int left = 0;
        bool first = true;
        for (std::size_t pos = 0; pos < piece.text.size();) {
            const char32_t cp = Utf8::decode(piece.text, pos);
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
            if (first) left = std::max(0, -minx);
            first = false;
            top = std::max(top, maxy);
        }
        const TextLine& line = layout.lines[piece.line];
        // The pen position is rounded first and the whole-pixel offsets taken off after, so pieces
        // on one line share a baseline whatever their own tops are.
        const long ox = std::lround(x + piece.x) - left;
        const long oy = std::lround(y + line.baseline()) - top;

        SDL_LockSurface(glyphs);
        const double rgb[3] = {static_cast<double>(colour.r), static_cast<double>(colour.g),
                               static_cast<double>(colour.b)};
        for (int gy = 0; gy < glyphs->h; ++gy) {
            const long by = oy + gy;
            if (by < 0 || by >= bitmap.height) continue;
            // The pitch counts bytes and may include padding, so the row is found in bytes before
            // it is read as pixels.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + gy * glyphs->pitch);
            for (int gx = 0; gx < glyphs->w; ++gx) {
                const long bx = ox + gx;
                if (bx < 0 || bx >= bitmap.width) continue;
                const unsigned a = row[gx] >> 24;  // ARGB8888, straight alpha in the text colour
                if (a == 0) continue;
                std::uint8_t* p = bitmap.at(static_cast<std::int32_t>(bx), static_cast<std::int32_t>(by));
                const double sa = a / 255.0;
                // Source-over blending: the glyph colour is straight and so is multiplied by its
                // alpha, while the bitmap is already premultiplied. White at alpha 128 on a
                // transparent pixel gives 128 in all four channels.
                for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(std::lround(rgb[k] * sa + p[k] * (1 - sa)));
                p[3] = static_cast<std::uint8_t>(std::lround(a + p[3] * (1 - sa)));
            }
        }
        SDL_UnlockSurface(glyphs);
        SDL_FreeSurface(glyphs);
    }
}

// Lists each missing character once, in order of first appearance, for the one font that would
// draw the style. Without a font, every character that is not a control character counts as
// missing.
std::u32string TtfTextEngine::missingGlyphs(const TextStyle& style, std::string_view text, bool deviceFonts) {
    TTF_Font* font = m->font(style, deviceFonts);
    std::u32string missing;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = Utf8::decode(text, pos);
        if (cp < 0x20 || cp == 0x7F) continue;
        if (font && TTF_GlyphIsProvided32(font, cp)) continue;
        if (missing.find(cp) == std::u32string::npos) missing += cp;
    }
    return missing;
}

}  // namespace morvi::platform
