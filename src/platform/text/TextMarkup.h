#pragma once
// The markup of the game's texts turned into styled runs: `font` elements
// with `color` ("#RRGGBB"), `size` (pixels, fractions allowed) and `face`,
// `b` for bold, `br` (also `<br/>`) and newlines for line breaks, and the
// entities &lt; &gt; &amp; &quot; &apos; &nbsp; &#N; &#xH;. Other
// well-formed tags are dropped; anything that does not read as a tag or an
// entity is text, so no input fails. Text from players or the network goes
// through escape() before it is put into markup.

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextStyle.h"

namespace morvi::platform {

struct TextRun {
    TextStyle style;
    std::string text;        // UTF-8, no control characters
    bool lineBreak = false;  // a break run carries no text; its style sizes an empty line

    bool operator==(const TextRun&) const = default;
};

class TextMarkup {
public:
    // A tag longer than this is read as text.
    static constexpr std::size_t MAX_TAG_LENGTH = 1024;

    // Runs in reading order; neighbouring text of one style is one run.
    static std::vector<TextRun> parse(std::string_view markup, const TextStyle& base);
    // The text as it stands, in one style: only newlines break lines.
    static std::vector<TextRun> plain(std::string_view text, const TextStyle& base);
    // The text with every markup character written as an entity, so that
    // parse() gives back exactly the text.
    static std::string escape(std::string_view text);
};

}  // namespace morvi::platform
