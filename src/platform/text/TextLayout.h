#pragma once
// Laid-out text: lines with their metrics and the pieces of text placed on
// them, in pixels from the top-left corner of the text. Made by the text
// engine, which also draws it.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/text/TextStyle.h"

namespace morvi::platform {

enum class TextAlign { Left, Center, Right, Justify };  // justified lines are drawn flush left

struct TextLayoutOptions {
    TextAlign align = TextAlign::Left;
    double leading = 0;    // extra pixels between lines; may be negative
    double wrapWidth = 0;  // > 0: words wrap at this width; otherwise only breaks end lines
    bool deviceFonts = false;
};

struct TextLine {
    double x = 0;  // left edge of the line's text, after alignment
    double y = 0;  // top of the line
    double width = 0;
    double ascent = 0;   // above the baseline
    double descent = 0;  // below it
    double baseline() const { return y + ascent; }
    double height() const { return ascent + descent; }
};

// A run's text inside one word, drawn as one shaped string.
struct TextPiece {
    std::size_t line = 0;
    double x = 0;  // left edge, alignment included
    double width = 0;
    TextStyle style;
    std::string text;
};

struct TextLayout {
    double width = 0;   // the widest line
    double height = 0;  // top of the first line to the bottom of the last
    std::vector<TextLine> lines;
    std::vector<TextPiece> pieces;
    bool deviceFonts = false;
};

}  // namespace morvi::platform
