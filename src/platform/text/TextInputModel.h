#pragma once
// The editing rules of a one-line text input, apart from any window system:
// the text with its caret (in code points), the longest text typing may
// make, the allowed characters, and the default text shown while the field
// is empty and unfocused. Header-only, so that the runtime-free platform
// library has it without the text engine.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/signals/Signal.h"
#include "platform/text/Utf8.h"

namespace morvi::platform {

class TextInputModel {
public:
    static constexpr std::int32_t NO_LIMIT = std::numeric_limits<std::int32_t>::max();

    explicit TextInputModel(const std::string& defaultText = {}, std::int32_t maxChars = NO_LIMIT);

    // Both the text and the default text (malformed UTF-8 read as U+FFFD);
    // the caret goes to the end.
    void setDefaultValue(const std::string& text);
    const std::string& defaultValue() const { return m_default; }
    std::string text() const;
    // Only when it differs; not cut to the limit, which binds typing alone.
    void setText(const std::string& text);

    // A negative limit counts as none allowed.
    void setMaxChars(std::int32_t maxChars) { m_maxChars = maxChars; }
    std::int32_t maxChars() const { return m_maxChars; }
    // Characters and ranges ("a-zA-Z"); each "^" switches between allowed
    // and excluded ones, "\\" takes the next character as it is. A character
    // passes when it is in an allowed range (or none is given) and in no
    // excluded one. Empty allows all.
    void setRestrict(const std::string& restrict);

    // Focus in clears a text that is empty or the default; focus out puts
    // the default back into an empty field.
    void focusIn();
    void focusOut();
    bool focused() const { return m_focused; }

    // Typing: only while focused; characters not allowed are dropped, the
    // rest go in at the caret while the limit allows.
    void insert(const std::string& utf8);
    void backspace();
    void deleteForward();
    void caretLeft();
    void caretRight();
    void caretHome() { m_caret = 0; }
    void caretEnd() { m_caret = m_text.size(); }
    std::size_t caret() const { return m_caret; }
    // Where the caret is drawn: the text before it.
    std::string textBeforeCaret() const;

    // The text after every edit by typing.
    Signal<const std::string&> changed;

private:
    struct Range {
        char32_t from;
        char32_t to;
        bool excluded;
    };

    bool o_allowed(char32_t c) const;
    void o_edited();

    std::u32string m_text;
    std::string m_default;
    std::int32_t m_maxChars;
    std::size_t m_caret = 0;
    bool m_focused = false;
    std::vector<Range> m_restrict;
};

// Editing, out of line.

namespace detail {

inline std::string toUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) Utf8::encode(c, out);
    return out;
}

}  // namespace detail

inline TextInputModel::TextInputModel(const std::string& defaultText, std::int32_t maxChars) : m_maxChars(maxChars) {
    setDefaultValue(defaultText);
}

inline void TextInputModel::setDefaultValue(const std::string& text) {
    m_text = Utf8::toCodePoints(text);
    // Kept as shown, so that a malformed default still compares equal to the text it puts in the field.
    m_default = detail::toUtf8(m_text);
    m_caret = m_text.size();
}

inline std::string TextInputModel::text() const { return detail::toUtf8(m_text); }

inline void TextInputModel::setText(const std::string& text) {
    std::u32string next = Utf8::toCodePoints(text);
    if (next == m_text) return;
    m_text = std::move(next);
    m_caret = m_text.size();
}

inline void TextInputModel::setRestrict(const std::string& restrict) {
    m_restrict.clear();
    const std::u32string cps = Utf8::toCodePoints(restrict);
    bool excluded = false;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        char32_t c = cps[i];
        if (c == U'^') {
            excluded = !excluded;
            continue;
        }
        if (c == U'\\' && i + 1 < cps.size()) c = cps[++i];
        char32_t to = c;
        if (i + 2 < cps.size() && cps[i + 1] == U'-') {
            i += 2;
            to = cps[i] == U'\\' && i + 1 < cps.size() ? cps[++i] : cps[i];
        }
        m_restrict.push_back({c < to ? c : to, c < to ? to : c, excluded});
    }
}

inline bool TextInputModel::o_allowed(char32_t c) const {
    bool anyAllowed = false;
    bool inAllowed = false;
    for (const Range& r : m_restrict) {
        const bool in = c >= r.from && c <= r.to;
        if (r.excluded) {
            if (in) return false;
        } else {
            anyAllowed = true;
            inAllowed = inAllowed || in;
        }
    }
    return !anyAllowed || inAllowed;
}

inline void TextInputModel::focusIn() {
    if (m_text.empty() || text() == m_default) m_text.clear();
    m_caret = m_text.size();
    m_focused = true;
}

inline void TextInputModel::focusOut() {
    m_focused = false;
    if (m_text.empty()) setDefaultValue(m_default);
}

inline void TextInputModel::insert(const std::string& utf8) {
    if (!m_focused) return;
    const std::size_t limit = m_maxChars < 0 ? 0 : static_cast<std::size_t>(m_maxChars);
    bool edited = false;
    for (char32_t c : Utf8::toCodePoints(utf8)) {
        // A control character is no text: line breaks and tabs stay out of a one-line field.
        if (c < 0x20 || c == 0x7F || !o_allowed(c)) continue;
        if (m_text.size() >= limit) break;
        m_text.insert(m_caret++, 1, c);
        edited = true;
    }
    if (edited) o_edited();
}

inline void TextInputModel::backspace() {
    if (!m_focused || m_caret == 0) return;
    m_text.erase(--m_caret, 1);
    o_edited();
}

inline void TextInputModel::deleteForward() {
    if (!m_focused || m_caret >= m_text.size()) return;
    m_text.erase(m_caret, 1);
    o_edited();
}

inline void TextInputModel::caretLeft() {
    if (m_caret > 0) --m_caret;
}

inline void TextInputModel::caretRight() {
    if (m_caret < m_text.size()) ++m_caret;
}

inline std::string TextInputModel::textBeforeCaret() const { return detail::toUtf8(m_text.substr(0, m_caret)); }

inline void TextInputModel::o_edited() { changed.dispatch(text()); }

}  // namespace morvi::platform
