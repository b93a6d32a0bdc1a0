#include "platform/text/TextInputModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvi::platform {
namespace {

TEST(TextInputModel, DefaultTextGivesWayOnFocusAndComesBackWhenLeftEmpty) {
    TextInputModel m("Your name", 19);
    EXPECT_EQ(m.text(), "Your name");
    m.insert("x");  // no focus, no typing
    EXPECT_EQ(m.text(), "Your name");
    m.focusIn();
    EXPECT_EQ(m.text(), "");
    m.focusOut();
    EXPECT_EQ(m.text(), "Your name");
    // A typed text survives focus changes, even one equal to a prefix.
    m.focusIn();
    m.insert("Your");
    m.focusOut();
    m.focusIn();
    EXPECT_EQ(m.text(), "Your");
    EXPECT_EQ(m.caret(), 4u);
    // Typing the default itself counts as nothing typed on the next focus.
    m.insert(" name");
    m.focusOut();
    EXPECT_EQ(m.text(), "Your name");
    m.focusIn();
    EXPECT_EQ(m.text(), "");
    m.setDefaultValue("Coupon");
    EXPECT_EQ(m.text(), "Coupon");
    EXPECT_EQ(m.defaultValue(), "Coupon");
}

TEST(TextInputModel, TypingAtTheCaretStopsAtTheLimitInCodePoints) {
    TextInputModel m("", 5);
    std::vector<std::string> sent;
    m.changed.add([&](const std::string& t) { sent.push_back(t); });
    m.focusIn();
    m.insert("ab");
    m.caretLeft();
    m.insert("\xC5\xA1\n");  // a two-byte letter; the line break stays out
    EXPECT_EQ(m.text(), "a\xC5\xA1" "b");
    EXPECT_EQ(m.textBeforeCaret(), "a\xC5\xA1");
    m.insert("xyz");  // two more fit
    EXPECT_EQ(m.text(), "a\xC5\xA1xyb");
    m.insert("q");
    m.caretEnd();
    m.backspace();
    m.caretHome();
    m.backspace();  // nothing before the caret
    m.deleteForward();
    EXPECT_EQ(m.text(), "\xC5\xA1xy");
    EXPECT_EQ(sent, (std::vector<std::string>{"ab", "a\xC5\xA1" "b", "a\xC5\xA1xyb", "a\xC5\xA1xy", "\xC5\xA1xy"}));
    // A text set from outside is not cut; it differs, so it replaces.
    m.setText("longer than five");
    EXPECT_EQ(m.text(), "longer than five");
    EXPECT_EQ(sent.size(), 5u);
}

TEST(TextInputModel, RestrictKeepsOnlyTheAllowedCharacters) {
    struct Case {
        const char* restrict;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {{"a-zA-Z", "Ab1 c-Z", "AbcZ"},
                          {"", "A b!", "A b!"},
                          {"^0-9", "a1b2", "ab"},
                          {"a-z^x", "axz", "az"},
                          {"0-9\\-", "1-2^", "1-2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restrict);
        TextInputModel m;
        m.setRestrict(c.restrict);
        m.focusIn();
        m.insert(c.typed);
        EXPECT_EQ(m.text(), c.kept);
    }
}

}  // namespace
}  // namespace morvi::platform
