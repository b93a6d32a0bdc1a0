// Size rewriting against the two patterns as regular expressions, and the
// order of level ids.

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <regex>

#include "fonts/RegExpHelper.h"

using morvi::fonts::RegExpHelper;

namespace {

// What the patterns give, by the standard library's regular expressions.
std::string byRegex(const std::string& text, double scale) {
    // Group 1 of the pattern is everything before the number and group 2 the number itself. The
    // closing quote is matched but in neither group, which is why it is written back by hand
    // below.
    const std::regex multiply(RegExpHelper::_MULTIPLY_SIZE, std::regex::ECMAScript | std::regex::icase);
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), multiply), end; it != end; ++it) {
        const std::smatch& m = *it;
        // The text between the previous match and this one is copied unchanged.
        out.append(last, m[0].first);
        char buffer[64];
        // Without a precision to_chars writes the shortest form that reads back as the same
        // number, so 0.8 * 15 gives 12 and 0.8 * 13 gives 10.4, with no trailing zeros.
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, scale * std::stod(m[2].str()));
        out += m[1].str() + std::string(buffer, r.ptr) + "'";
        last = m[0].second;
    }
    // What follows the last match, or the whole text if there was none.
    out.append(last, text.cend());
    return out;
}

bool detectedByRegex(const std::string& text) {
    return std::regex_search(text, std::regex(RegExpHelper::_SIZE_DETECT, std::regex::ECMAScript | std::regex::icase));
}

}  // namespace

TEST(RegExpHelper, SizesAreMultipliedByTheTextScale) {
    // The size has to stand inside an opened font element: a ">" before it ends the search, but a
    // missing ">" after it does not matter. Blanks around "=" and double quotes do not match, so
    // those texts stay as they are.
    const struct {
        double scale;
        const char* in;
        const char* out;
    } cases[] = {
        {2, "<font size='24'>x</font>", "<font size='48'>x</font>"},
        {0.8, "<font size='15'>x</font>", "<font size='12'>x</font>"},
        {0.8, "<font size='13'>x</font>", "<font size='10.4'>x</font>"},
        {1.5, "<font color='#ffffff' size='7'>a</font><font size='2'>b</font>",
         "<font color='#ffffff' size='10.5'>a</font><font size='3'>b</font>"},
        {2, "<Font Size='3'>", "<Font Size='6'>"},
        {2, "<font size='1' size='2'>", "<font size='1' size='4'>"},  // greedy: the last one
        {2, "<font size = '24'>", "<font size = '24'>"},
        {2, "<font size=\"24\">", "<font size=\"24\">"},
        {2, "<b size='24'>", "<b size='24'>"},
        {2, "<font> size='24'", "<font> size='24'"},
        {2, "<font color='#fff' size='24'", "<font color='#fff' size='48'"},
        {2, "no markup at all", "no markup at all"},
    };
    // Both the helper and the regular expressions are held to the written result, so a shared
    // mistake would not pass unseen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(RegExpHelper::_resizeFontSizeInHtml(c.in, c.scale), c.out);
        EXPECT_EQ(byRegex(c.in, c.scale), c.out);
    }
}

// Random texts from the patterns' own pieces, rewritten by hand and by the
// regular expressions alike.
TEST(RegExpHelper, RewritingMatchesThePatterns) {
    // Whole tags are mixed with broken ones such as "<fon" and "size=", so that near misses come
    // up as often as matches.
    const char* pieces[] = {"<font", "<FONT ", " size='", "SiZe='", "12", "7", "'", ">", " ", "x", "<", "=",
                            "size=", "'3'", "<fon", "</font>", "color='#ff0000'", "0"};
    // A fixed seed repeats the same texts on the next run with the same standard library, so a
    // failing one can be found again.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 14);
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        // A length of 0 leaves the text empty, which both ways must accept.
        for (int n = length(random); n > 0; --n) text += pieces[pick(random)];
        SCOPED_TRACE(text);
        ASSERT_EQ(RegExpHelper::_resizeFontSizeInHtml(text, 0.8), byRegex(text, 0.8));
        ASSERT_EQ(RegExpHelper::_hasSize(text), detectedByRegex(text));
    }
}

// Each of the 20000 openings could start a match, and none is ever closed. Searching to the end
// again from each of them would take time that grows with the square of the length.
TEST(RegExpHelper, LongTextsAreRewrittenInOnePass) {
    std::string open;
    for (int i = 0; i < 20000; ++i) open += "<font color='#fff' ";
    // The single size at the far end belongs to the run that began with the first opening, and it
    // alone is rewritten.
    EXPECT_EQ(RegExpHelper::_resizeFontSizeInHtml(open + "size='5'>", 2), open + "size='10'>");
    EXPECT_EQ(RegExpHelper::_resizeFontSizeInHtml(open, 2), open);
    EXPECT_FALSE(RegExpHelper::_hasSize(open));
}

TEST(RegExpHelper, LevelNumbers) {
    // No id at all gives -1, while an id without a number gives 0, so callers can tell the two
    // apart. With several numbers in the path the level's own counts: group_2/level_14 gives 14.
    const struct {
        std::optional<std::string> id;
        std::int32_t number;
    } cases[] = {{std::nullopt, -1},
                 {"classic/world_0/level_23", 23},
                 {"classic/world_2/level_0", 0},
                 {"classic/world_2/level", 0},
                 {"level_7", 7},
                 {"classic/world_1/group_2/level_14", 14},
                 {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.value_or("<none>"));
        EXPECT_EQ(RegExpHelper::_getLevelNumber(c.id), c.number);
    }
}

TEST(RegExpHelper, FirstBiggerOrEqual) {
    // The world decides first, then the group, then the level, so world 2 level 0 comes after
    // world 1 level 3. Parts compare as numbers: 6 is below 18, though as text "6" would sort
    // after "18". Equal ids count as bigger or equal.
    const struct {
        const char* first;
        const char* second;
        bool result;
    } cases[] = {
        {"classic/world_2/level_0", "classic/world_1/level_3", true},
        {"classic/world_0/level_6", "classic/world_0/level_18", false},
        {"classic/world_0/level_18", "classic/world_0/level_6", true},
        {"classic/world_0/level_6", "classic/world_0/level_6", true},
        {"classic/world_1/level_0", "classic/world_2/level_30", false},
        {"other/world_1/level_5", "classic/world_1/level_5", true},  // the category is not compared
        {"classic/world_3/group_1/level_2", "classic/world_3/group_0/level_9", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " vs " + c.second);
        EXPECT_EQ(RegExpHelper::_isFirstBiggerEq(c.first, c.second), c.result);
    }
}
