// Markup to styled runs, escaping and the plain-text path.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/text/TextMarkup.h"

using namespace morvi::platform;

namespace {

// None of the markup in these tests sets size 20 or colour 111111, so those values in a result
// were inherited and not read from a tag.
TextStyle base() {
    TextStyle s;
    s.font = "base";
    s.size = 20;
    s.color = 0x111111;
    return s;
}

// [text|size|rrggbb] with |b when bold and |face when the face is not the base's; [br] for a break.
std::string describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        // A break shows nothing of its style, so these tests do not pin down which style a break
        // carries.
        if (r.lineBreak) {
            out += "[br]";
            continue;
        }
        char head[64];
        // %g prints 20 as "20" and 10.4 as "10.4"; %06x keeps leading zeros, so blue reads 0000ff.
        // The run's text is added outside the buffer and may have any length.
        std::snprintf(head, sizeof head, "|%g|%06x", r.style.size, static_cast<unsigned>(r.style.color));
        out += "[" + r.text + head;
        if (r.style.bold) out += "|b";
        if (r.style.font != "base") out += "|" + r.style.font;
        out += "]";
    }
    return out;
}

struct Case {
    const char* markup;
    const char* runs;
};

}  // namespace

TEST(TextMarkup, ParsesTheGameMarkup) {
    // Sizes from tags are held between 1 and 512: 9999 gives 512 and 0.2 gives 1, while 0 and
    // "big" are ignored and leave the inherited 20. Neighbouring text of equal style ends up in
    // one run, as "it x" shows. A closing tag also ends what was opened inside it: in the crossed
    // case </b> ends the font too, so y is back at 20 and the late </font> does nothing. "\r\n" is
    // one break and a tab becomes a blank.
    const Case cases[] = {
        {"plain", "[plain|20|111111]"},
        {"", ""},
        {"a<br>b", "[a|20|111111][br][b|20|111111]"},
        {"a<br/>b<BR />c", "[a|20|111111][br][b|20|111111][br][c|20|111111]"},
        {"<br><br>", "[br][br]"},
        {"<font color='#FF0000' size='30'>red</font> x", "[red|30|ff0000][ x|20|111111]"},
        {"<font size=\"30\">A<font color=\"#00ff00\">B</font>C</font>D",
         "[A|30|111111][B|30|00ff00][C|30|111111][D|20|111111]"},
        {"<FONT SIZE='12' COLOR='#0000ff'>u</FONT>", "[u|12|0000ff]"},
        {"<font color='#ff0000'size='30'>q</font>", "[q|30|ff0000]"},
        {"<b>B</b>n", "[B|20|111111|b][n|20|111111]"},
        {"<font face='troika'>R</font>", "[R|20|111111|troika]"},
        {"<font size='10.4'>s</font>", "[s|10.4|111111]"},
        {"<font size = '15'>s</font>", "[s|15|111111]"},
        {"<font size=24>s</font>", "[s|24|111111]"},
        {"<font size='9999'>s</font>", "[s|512|111111]"},
        {"<font size='0.2'>s</font>", "[s|1|111111]"},
        {"<font size='0'>s</font>", "[s|20|111111]"},
        {"<font size='big'>s</font>", "[s|20|111111]"},
        {"<font color='red'>x</font>", "[x|20|111111]"},
        {"<font color='#12345'>x</font>", "[x|20|111111]"},
        {"a&lt;b&gt; &amp; &quot;&apos;&#65;&#x42;", "[a<b> & \"'AB|20|111111]"},
        {"&nbsp;", "[\xC2\xA0|20|111111]"},
        {"<i>it</i> <p>x</p>", "[it x|20|111111]"},
        {"<b><font size='30'>x</b>y</font>", "[x|30|111111|b][y|20|111111]"},
        {"x</font></b>y", "[xy|20|111111]"},
        {"a\nb\r\nc\rd\te", "[a|20|111111][br][b|20|111111][br][c|20|111111][br][d e|20|111111]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(describe(TextMarkup::parse(c.markup, base())), c.runs);
    }
}

TEST(TextMarkup, MalformedMarkupIsText) {
    // Whatever does not form a complete tag or a known reference stays as typed. 1114112 is
    // 0x110000, one past the last Unicode code point, and D800 is a surrogate, so neither is
    // decoded. Broken UTF-8 turns into U+FFFD, the bytes EF BF BD, and the bell control character
    // is dropped.
    const Case cases[] = {
        {"a < b", "[a < b|20|111111]"},
        {"I <3 you", "[I <3 you|20|111111]"},
        {"<font color='#ff0000'", "[<font color='#ff0000'|20|111111]"},
        {"<font color='#ff0000>x", "[<font color='#ff0000>x|20|111111]"},
        {"<font size=>x", "[<font size=>x|20|111111]"},
        {"</font x>", "[</font x>|20|111111]"},
        {"<", "[<|20|111111]"},
        {"<>", "[<>|20|111111]"},
        {"&foo; & &#; &#xZZ; &#0; &#1114112; &#xD800;", "[&foo; & &#; &#xZZ; &#0; &#1114112; &#xD800;|20|111111]"},
        {"&amp", "[&amp|20|111111]"},
        {"bad \xFF byte", "[bad \xEF\xBF\xBD byte|20|111111]"},
        {"cut \xC3", "[cut \xEF\xBF\xBD|20|111111]"},
        {"bell\x07", "[bell|20|111111]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(describe(TextMarkup::parse(c.markup, base())), c.runs);
    }
}

TEST(TextMarkup, OverlongTagIsText) {
    // The face name alone has MAX_TAG_LENGTH characters, so with the rest of the tag around it the
    // whole is over the limit.
    const std::string tag = "<font face='" + std::string(TextMarkup::MAX_TAG_LENGTH, 'x') + "'>";
    const auto runs = TextMarkup::parse(tag + "t", base());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, tag + "t");
}

TEST(TextMarkup, DeepNestingUnwinds) {
    std::string markup;
    for (int i = 0; i < 5000; ++i) markup += "<font size='30'>";
    markup += "x";
    for (int i = 0; i < 5000; ++i) markup += "</font>";
    // The y comes out in the base size only if 5000 closings undo all 5000 openings; with one
    // level left over it would have size 30.
    markup += "y";
    EXPECT_EQ(describe(TextMarkup::parse(markup, base())), "[x|30|111111][y|20|111111]");
}

TEST(TextMarkup, BaseSizeIsClamped) {
    TextStyle s = base();
    s.size = 1e9;
    // The caller's own style is clamped too, not just sizes read from tags, and by both ways into
    // the class.
    EXPECT_EQ(TextMarkup::parse("x", s)[0].style.size, TextStyle::MAX_SIZE);
    EXPECT_EQ(TextMarkup::plain("x", s)[0].style.size, TextStyle::MAX_SIZE);
}

TEST(TextMarkup, EscapedTextReadsBackAsItself) {
    EXPECT_EQ(TextMarkup::escape("<b>Tom & \"Jerry's\"</b>"),
              "&lt;b&gt;Tom &amp; &quot;Jerry&apos;s&quot;&lt;/b&gt;");
    // "&lt;" is escaped to "&amp;lt;" and must be decoded once, not twice. No text here holds a
    // line break or a tab, since parse turns those into a break run and a blank and they would not
    // read back.
    const char* texts[] = {
        "<font color='#ff0000'>fake</font>", "<br>", "&lt;", "&amp;amp;", "a<b", "Ďakujeme, že hráte!",
        "Съешь же ещё", "<<<>>>&&&", "'\"",
    };
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        const auto runs = TextMarkup::parse(TextMarkup::escape(t), base());
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, t);
        // An unchanged style shows that the font tag in the first text had no effect.
        EXPECT_EQ(runs[0].style, base());
    }
}

TEST(TextMarkup, PlainTextKeepsMarkupCharacters) {
    // Only the newline is acted on; tags and references come through letter by letter.
    EXPECT_EQ(describe(TextMarkup::plain("<b>x</b> &amp;\nnext", base())),
              "[<b>x</b> &amp;|20|111111][br][next|20|111111]");
    EXPECT_EQ(describe(TextMarkup::plain("", base())), "");
}
