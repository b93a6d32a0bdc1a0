/*
 * Turns markup or plain text into styled runs, and escapes text for use inside markup. parse()
 * goes through the bytes once, tries readEntity() at an ampersand and readTag() at an opening
 * angle bracket, and leaves whatever they refuse in the pending text. Pending text goes to
 * RunBuilder in the style on top of a stack of open elements, so it has to be flushed before that
 * stack changes. plain() feeds the same RunBuilder without looking for markup, so both clean
 * characters and split lines alike.
 */
#include "platform/text/TextMarkup.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/text/Utf8.h"

namespace morvi::platform {

namespace {

// Attributes keep their written order and parse() applies them in it, so the last valid one of a
// repeated name wins. An attribute without a value holds an empty string.
struct Tag {
    std::string name;  // lower case
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attributes;  // names lower case, values decoded
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
// The cast matters: a byte above 0x7F may be a negative char, for which the cctype functions are
// undefined.
bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == ':' || c == '.';
}
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The entity at s[pos] == '&': true with the decoded text and its end.
bool readEntity(std::string_view s, std::size_t pos, std::string& decoded, std::size_t& end) {
    const std::size_t semi = s.find(';', pos + 1);
    // The semicolon may stand at most 12 bytes after the ampersand, which leaves 11 for the name;
    // otherwise the ampersand is ordinary text.
    if (semi == std::string_view::npos || semi - pos > 12) return false;
    const std::string_view name = s.substr(pos + 1, semi - pos - 1);
    decoded.clear();
    // One character each, assigned as such: GCC 12 warns falsely (-Wrestrict)
    // on assigning these one-letter literals.
    if (name == "lt") decoded.assign(1, '<');
    else if (name == "gt") decoded.assign(1, '>');
    else if (name == "amp") decoded.assign(1, '&');
    else if (name == "quot") decoded.assign(1, '"');
    else if (name == "apos") decoded.assign(1, '\'');
    else if (name == "nbsp") Utf8::encode(0xA0, decoded);
    else if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) return false;
        std::uint32_t cp = 0;
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
        // Overflow sets ec, and a stray character leaves ptr short of the end, so "&#12a;" is
        // refused as a whole. "&#x41;" reads 41 in base 16, which is 65, the letter A.
        if (ec != std::errc() || ptr != digits.data() + digits.size()) return false;
        // Zero, surrogates and values past the last code point are no characters to encode, so
        // such an entity stays in the text as written.
        if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        Utf8::encode(cp, decoded);
    } else {
        return false;
    }
    end = semi + 1;
    return true;
}

std::string decodeEntities(std::string_view s) {
    std::string out;
    std::string decoded;
    // What an entity decodes to is not scanned again: "&amp;lt;" gives "&lt;" and not an angle
    // bracket.
    for (std::size_t i = 0; i < s.size();) {
        std::size_t end = 0;
        if (s[i] == '&' && readEntity(s, i, decoded, end)) {
            out += decoded;
            i = end;
        } else {
            out += s[i++];
        }
    }
    return out;
}

// The tag at s[pos] == '<': true with the tag and the position after its '>'.
bool readTag(std::string_view s, std::size_t pos, Tag& tag, std::size_t& end) {
    // The whole tag, both angle brackets included, has to end before this position.
    const std::size_t limit = std::min(s.size(), pos + TextMarkup::MAX_TAG_LENGTH);
    std::size_t i = pos + 1;
    tag = Tag{};
    if (i < limit && s[i] == '/') {
        tag.closing = true;
        ++i;
    }
    // Keeps a comparison such as "a < b" as text, since a blank cannot start a name.
    if (i >= limit || !isNameStart(s[i])) return false;
    const std::size_t nameStart = i;
    while (i < limit && isNameChar(s[i])) ++i;
    tag.name = lower(s.substr(nameStart, i - nameStart));
    bool afterQuote = false;
    // Each turn reads either the end of the tag or one attribute; a false return makes the caller
    // treat the opening bracket as text.
    for (;;) {
        const std::size_t beforeSpace = i;
        while (i < limit && isSpace(s[i])) ++i;
        if (i >= limit) return false;
        if (s[i] == '>') {
            end = i + 1;
            return true;
        }
        if (s[i] == '/') {
            if (i + 1 < limit && s[i + 1] == '>') {
                end = i + 2;
                return true;
            }
            return false;
        }
        // Attributes are set apart from the name and from each other by
        // blanks, except after a quoted value.
        if ((i == beforeSpace && !afterQuote) || tag.closing || !isNameStart(s[i])) return false;
        afterQuote = false;
        const std::size_t attrStart = i;
        while (i < limit && isNameChar(s[i])) ++i;
        std::string attrName = lower(s.substr(attrStart, i - attrStart));
        std::size_t j = i;
        while (j < limit && isSpace(s[j])) ++j;
        if (j >= limit || s[j] != '=') {
            // i stays at the end of the name, before any blanks, so that the next turn sees the
            // blanks that must separate the next attribute.
            tag.attributes.emplace_back(std::move(attrName), std::string());
            continue;
        }
        ++j;
        while (j < limit && isSpace(s[j])) ++j;
        if (j >= limit) return false;
        std::size_t valueStart = 0;
        std::size_t valueEnd = 0;
        if (s[j] == '"' || s[j] == '\'') {
            // Only the same quote character ends the value, so a closing angle bracket or the
            // other kind of quote may stand inside it.
            const std::size_t close = s.find(s[j], j + 1);
            if (close == std::string_view::npos || close >= limit) return false;
            valueStart = j + 1;
            valueEnd = close;
            i = close + 1;
            afterQuote = true;
        } else {
            valueStart = j;
            while (j < limit && !isSpace(s[j]) && s[j] != '>' && s[j] != '"' && s[j] != '\'' && s[j] != '<') ++j;
            if (j == valueStart) return false;
            valueEnd = j;
            i = j;
        }
        tag.attributes.emplace_back(std::move(attrName), decodeEntities(s.substr(valueStart, valueEnd - valueStart)));
    }
}

// Accepts exactly a hash sign and six hex digits; "#FF8000" gives 0xFF8000. On failure color is
// left alone, so the element keeps the colour it inherited.
bool parseColor(std::string_view v, std::uint32_t& color) {
    if (v.size() != 7 || v[0] != '#') return false;
    std::uint32_t c = 0;
    const auto [ptr, ec] = std::from_chars(v.data() + 1, v.data() + 7, c, 16);
    if (ec != std::errc() || ptr != v.data() + 7) return false;
    color = c;
    return true;
}

bool parseSize(std::string_view v, double& size) {
    while (!v.empty() && isSpace(v.front())) v.remove_prefix(1);
    while (!v.empty() && isSpace(v.back())) v.remove_suffix(1);
    // from_chars would also take a minus sign, "inf" or "nan"; demanding a digit or a point first
    // shuts them out.
    if (v.empty() || !(std::isdigit(static_cast<unsigned char>(v[0])) || v[0] == '.')) return false;
    double d = 0;
    const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), d, std::chars_format::fixed);
    // The whole value has to be a number above zero, so "12px" and "0" leave size as it was. An
    // accepted number is then clamped: "600" becomes 512.
    if (ec != std::errc() || ptr != v.data() + v.size() || !std::isfinite(d) || d <= 0) return false;
    size = TextStyle::clampSize(d);
    return true;
}

std::string trimmed(const std::string& s) {
    std::size_t a = 0;
    std::size_t b = s.size();
    while (a < b && isSpace(s[a])) ++a;
    while (b > a && isSpace(s[b - 1])) --b;
    return s.substr(a, b - a);
}

// Collects runs, merging neighbouring text of one style.
class RunBuilder {
public:
    // Keeps a reference, so the vector has to outlive the builder.
    explicit RunBuilder(std::vector<TextRun>& runs) : m_runs(runs) {}

    // Raw text bytes: line breaks split, tabs become blanks, other control
    // characters and malformed UTF-8 are cleaned.
    void text(std::string_view bytes, const TextStyle& style) {
        for (std::size_t pos = 0; pos < bytes.size();) {
            if (bytes[pos] == '\r' || bytes[pos] == '\n') {
                // A CR LF pair is one break only when both bytes arrive in one call. parse()
                // passes each entity separately, so "&#13;&#10;" makes two breaks.
                const bool crlf = bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n';
                lineBreak(style);
                pos += crlf ? 2 : 1;
                continue;
            }
            const char32_t cp = Utf8::decode(bytes, pos);
            if (cp == '\t') appendCodePoint(' ', style);
            else if (cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0)) appendCodePoint(cp, style);
        }
    }

    void lineBreak(const TextStyle& style) {
        TextRun run;
        run.style = style;
        run.lineBreak = true;
        m_runs.push_back(std::move(run));
    }

private:
    void appendCodePoint(char32_t cp, const TextStyle& style) {
        // Styles are compared by value, so an element that holds no text leaves no seam:
        // "a<b></b>c" becomes the single run "ac". A break run is never appended to, as it carries
        // no text.
        if (m_runs.empty() || m_runs.back().lineBreak || !(m_runs.back().style == style)) {
            TextRun run;
            run.style = style;
            m_runs.push_back(std::move(run));
        }
        Utf8::encode(cp, m_runs.back().text);
    }

    std::vector<TextRun>& m_runs;
};

}  // namespace

std::vector<TextRun> TextMarkup::parse(std::string_view markup, const TextStyle& base) {
    std::vector<TextRun> runs;
    RunBuilder builder(runs);
    TextStyle baseStyle = base;
    baseStyle.size = TextStyle::clampSize(base.size);
    // Open elements with the style each one set; the bottom is the base.
    std::vector<std::pair<std::string, TextStyle>> open{{std::string(), baseStyle}};

    // The bytes from textStart up to i are text read but not yet handed to the builder.
    std::size_t textStart = 0;
    std::string decoded;
    const auto flushText = [&](std::size_t upTo) {
        if (upTo > textStart) builder.text(markup.substr(textStart, upTo - textStart), open.back().second);
    };

    for (std::size_t i = 0; i < markup.size();) {
        const char c = markup[i];
        if (c == '&') {
            std::size_t end = 0;
            if (readEntity(markup, i, decoded, end)) {
                flushText(i);
                // Decoded text goes straight to the builder and is never looked at as markup, so
                // "&lt;b&gt;" shows as "<b>".
                builder.text(decoded, open.back().second);
                i = textStart = end;
                continue;
            }
        } else if (c == '<') {
            Tag tag;
            std::size_t end = 0;
            if (readTag(markup, i, tag, end)) {
                // The text before the tag still belongs to the old style, so it goes out before
                // the stack is touched. A tag with a name not handled below just disappears here.
                flushText(i);
                i = textStart = end;
                if (tag.name == "br") {
                    if (!tag.closing) builder.lineBreak(open.back().second);
                } else if (tag.name == "font" || tag.name == "b") {
                    if (tag.closing) {
                        // Closes the nearest open element of that name together with everything
                        // opened inside it. Index 0 is never reached, so the base style stays and
                        // open.back() is always valid; a closing tag without a partner does
                        // nothing.
                        for (std::size_t k = open.size(); k-- > 1;) {
                            if (open[k].first == tag.name) {
                                open.resize(k);
                                break;
                            }
                        }
                    } else {
                        // Starts from a copy of the enclosing style, so whatever the attributes do
                        // not set, or set to an unreadable value, is inherited.
                        TextStyle style = open.back().second;
                        if (tag.name == "b") style.bold = true;
                        for (const auto& [name, value] : tag.attributes) {
                            if (name == "color") parseColor(value, style.color);
                            else if (name == "size") parseSize(value, style.size);
                            else if (name == "face" && !trimmed(value).empty()) style.font = trimmed(value);
                        }
                        open.emplace_back(tag.name, std::move(style));
                    }
                }
                continue;
            }
        }
        ++i;
    }
    // The text after the last tag or entity is still pending; elements left open need no closing.
    flushText(markup.size());
    return runs;
}

std::vector<TextRun> TextMarkup::plain(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    TextStyle style = base;
    style.size = TextStyle::clampSize(base.size);
    RunBuilder(runs).text(text, style);
    return runs;
}

std::string TextMarkup::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Working on bytes is fine for UTF-8, whose multi-byte characters contain none of these five.
    // Escaping the ampersand keeps a literal "&lt;" intact: it becomes "&amp;lt;" and parses back
    // to itself.
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace morvi::platform
