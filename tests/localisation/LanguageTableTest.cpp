// The table format: how a file's text becomes rows, and what it refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localisation/LanguageTable.h"
#include "platform/data/IllegalOperationError.h"

using morvi::localisation::LanguageTable;
using morvi::platform::IllegalOperationError;

namespace {

// Parses and then composes, keeping the rows in a vector so that their order is compared too. The
// address goes in at parsing and the threshold at composing, which is why they are passed to
// different calls.
std::vector<std::pair<std::string, std::string>> rowsOf(const std::string& source, int threshold = 30,
                                                        const std::string& address = "hi@example.com") {
    std::vector<std::pair<std::string, std::string>> rows;
    const LanguageTable table = LanguageTable::_parse("test", source, address);
    for (const auto& row : table._rows())
        rows.emplace_back(row.key, LanguageTable::_compose(row, threshold));
    return rows;
}

// Gives the parser's message, or "accepted" when nothing was thrown, so a text that wrongly gets
// through shows up as a readable mismatch. Other exception types are not caught and fail the test.
std::string refusal(const std::string& source) {
    try {
        LanguageTable::_parse("test", source, "hi@example.com");
    } catch (const IllegalOperationError& error) {
        return error.what();
    }
    return "accepted";
}

using Rows = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST(LanguageTableFormat, RowsPiecesEscapesAndNamedValues) {
    // Neighbouring pieces are joined with nothing between them: #C is "first, " + "second " +
    // "third" + "fourth", over three source lines with both a CRLF ending and a tab indent. {0} is
    // not a named value and must come through unchanged.
    const std::string source =
        "// a comment\n"
        "\n"
        "#A = \"one\"\n"
        "#B=\"\"\n"
        "NO_HASH = \"  \"\n"
        "#C = \"first, \"\n"
        "    \"second \" \"third\"\r\n"
        "\t\"fourth\"\n"
        "#D = \"say \\\"hi\\\" \\\\ <font color='#ffffff'>x</font>\"\n"
        "#E = \"mail \" CONTACT_EMAIL \"<br/>v {0}\"\n"
        "#F = \"after \" LEVEL_NEEDS_TO_OPEN_LEADER_BOARD \" levels\"";  // no newline at the end
    // The threshold of 12 takes the place of LEVEL_NEEDS_TO_OPEN_LEADER_BOARD in #F.
    EXPECT_EQ(rowsOf(source, 12), (Rows{{"#A", "one"},
                                       {"#B", ""},
                                       {"NO_HASH", "  "},
                                       {"#C", "first, second thirdfourth"},
                                       {"#D", "say \"hi\" \\ <font color='#ffffff'>x</font>"},
                                       {"#E", "mail hi@example.com<br/>v {0}"},
                                       {"#F", "after 12 levels"}}));
}

// A contact line is written once and shown only when the build names an
// address; without one no sentence points at a missing address.
TEST(LanguageTableFormat, AContactGroupIsKeptOnlyWithAnAddress) {
    // #B has spaces around the parenthesis and a line break inside the group; both must be
    // accepted.
    const std::string source =
        "#A = WITH_CONTACT_EMAIL(\"mail \" CONTACT_EMAIL \"<br/>\") \"v {0}\"\n"
        "#B = \"x \" WITH_CONTACT_EMAIL ( \"at \"\n"
        "    CONTACT_EMAIL) \" y\"\n"
        "#C = WITH_CONTACT_EMAIL(\"only\")\n";
    EXPECT_EQ(rowsOf(source), (Rows{{"#A", "mail hi@example.com<br/>v {0}"}, {"#B", "x at hi@example.com y"}, {"#C", "only"}}));
    // Dropping a group leaves the pieces around it untouched: "x " and " y" meet as two spaces. #C
    // consists of nothing but its group, yet the row stays, with an empty text.
    EXPECT_EQ(rowsOf(source, 30, ""), (Rows{{"#A", "v {0}"}, {"#B", "x  y"}, {"#C", ""}}));
}

TEST(LanguageTableFormat, BrokenTextIsRefusedWithItsLine) {
    struct Case {
        const char* source;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"#A = \"x\"\n#A = \"y\"\n", "texts test, line 2: a key twice: #A"},
        {"#A \"x\"\n", "texts test, line 1: no '='"},
        {"#A =\n", "texts test, line 1: a key without a text: #A"},
        {"#A = \"x\n", "texts test, line 1: an unterminated text"},
        {"#A = \"x\\n\"\n", "texts test, line 1: a bad escape sequence"},
        {"#A = \"x\" OTHER_VALUE\n", "texts test, line 1: an unknown name: OTHER_VALUE"},
        {"#A = \"x\" + \"y\"\n", "texts test, line 1: an unexpected character"},
        {"  \"x\"\n", "texts test, line 1: a continuation without a line"},
        // A row goes on only on the lines right below it.
        {"#A = \"x\"\n\n  \"y\"\n", "texts test, line 3: a continuation without a line"},
        {"#A = \"x\"\n// note\n  \"y\"\n", "texts test, line 3: a continuation without a line"},
        {"#A B = \"x\"\n", "texts test, line 1: a space in the key"},
        {"#A = WITH_CONTACT_EMAIL \"x\"\n", "texts test, line 1: no '(' after WITH_CONTACT_EMAIL"},
        {"#A = WITH_CONTACT_EMAIL(WITH_CONTACT_EMAIL(\"x\"))\n", "texts test, line 1: a group inside a group"},
        {"#A = WITH_CONTACT_EMAIL(\"x\"\n#B = \"y\"\n", "texts test, line 2: an unterminated group"},
        {"#A = WITH_CONTACT_EMAIL(\"x\"", "texts test, line 1: an unterminated group"},
        {"#A = \"x\")\n", "texts test, line 1: an unexpected character"},
        {" = \"x\"\n", "texts test, line 1: a continuation without a line"},
        {"= \"x\"\n", "texts test, line 1: an empty key"},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.source), c.message) << c.source;
}

TEST(LanguageTableFormat, WritingIntoATableReplacesTheSameKeysOnly) {
    const LanguageTable base = LanguageTable::_parse("a", "#A = \"a\"\n#B = \"b\"\n", "");
    const LanguageTable over = LanguageTable::_parse("b", "#B = \"B\"\n", "");
    std::unordered_map<std::string, std::string> table;
    base._writeInto(table, 30);
    // The later write wins, so the order matters: #B goes from "b" to "B", while #A, which the
    // second table lacks, keeps its "a".
    over._writeInto(table, 30);
    EXPECT_EQ(table, (std::unordered_map<std::string, std::string>{{"#A", "a"}, {"#B", "B"}}));
}
