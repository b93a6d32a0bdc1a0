/*
 * Turns a language's embedded text into rows of key and segments, and the rows into finished
 * strings. _parse cuts the source into lines and feeds them in order to one Reader, which keeps
 * the group state between lines and throws at the first line that breaks the format. The four
 * language tables are parsed on first use and then shared. _writeInto composes each row with the
 * threshold it is given, so one parsed table serves any number.
 */
#include "localisation/LanguageTable.h"

#include <cstddef>
#include <unordered_set>

#include "localisation/LanguageTexts.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::localisation {

namespace {

// Matched against bare names in a row; the threshold becomes a marked segment instead of a number,
// as the number is known only when _compose runs.
constexpr std::string_view THRESHOLD_NAME = "LEVEL_NEEDS_TO_OPEN_LEADER_BOARD";
constexpr std::string_view EMAIL_NAME = "CONTACT_EMAIL";
// WITH_CONTACT_EMAIL( pieces ): kept only when the build names an address.
constexpr std::string_view WITH_EMAIL_NAME = "WITH_CONTACT_EMAIL";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isNameChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// Reads one source line by line. A group opened on one line may close on a continuation line, so
// its state lives here and not in readItems.
class Reader {
public:
    Reader(std::string_view name, std::string_view contactEmail) : m_name(name), m_email(contactEmail) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw platform::IllegalOperationError("texts " + m_name + ", line " + std::to_string(m_line) + ": " + what);
    }

    // open: the row that an indented line goes on with; always the last row, or none.
    void readLine(std::string_view line, std::size_t lineNumber, LanguageTable::Row*& open,
                  std::vector<LanguageTable::Row>& rows, std::unordered_set<std::string>& keys) {
        m_line = lineNumber;
        // A source with CRLF line ends would otherwise leave a carriage return as an unexpected
        // character after the last item.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::size_t first = 0;
        while (first < line.size() && isBlank(line[first])) ++first;
        // An indented comment ends the row too, so a continuation below it fails.
        if (first == line.size() || line.substr(first, 2) == "//") {
            endRow();
            open = nullptr;  // a row goes on only on the lines right below it
            return;
        }
        if (first > 0) {
            if (!open) fail("a continuation without a line");
            readItems(line.substr(first), *open);
            return;
        }
        endRow();
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) fail("no '='");
        std::string_view key = line.substr(0, eq);
        while (!key.empty() && isBlank(key.back())) key.remove_suffix(1);
        for (char c : key)
            if (isBlank(c)) fail("a space in the key");
        if (key.empty()) fail("an empty key");
        if (!keys.insert(std::string(key)).second) fail("a key twice: " + std::string(key));
        rows.push_back(LanguageTable::Row{std::string(key), {}});
        // Taken anew for each row, since push_back may move the rows and leave an older pointer
        // dangling.
        open = &rows.back();
        // The first item must stand on the key's own line. Items are counted, not segments, so a
        // row whose only group is left out passes with an empty text.
        if (readItems(line.substr(eq + 1), *open) == 0) fail("a key without a text: " + open->key);
    }

private:
    // The number of items the line holds, kept or left out.
    std::size_t readItems(std::string_view items, LanguageTable::Row& row) {
        std::size_t i = 0, count = 0;
        while (true) {
            while (i < items.size() && isBlank(items[i])) ++i;
            if (i == items.size()) return count;
            ++count;
            if (items[i] == '"') {
                // readQuoted moves i past the closing quote. Adjacent pieces join without a gap:
                // "ab" "c" composes to "abc".
                row.segments.push_back(LanguageTable::Segment{readQuoted(items, i), false});
            } else if (items[i] == ')' && m_inGroup) {
                ++i;
                m_inGroup = false;
                m_dropping = false;
            } else if (isNameChar(items[i])) {
                const std::size_t start = i;
                while (i < items.size() && isNameChar(items[i])) ++i;
                const std::string_view name = items.substr(start, i - start);
                if (name == WITH_EMAIL_NAME) {
                    while (i < items.size() && isBlank(items[i])) ++i;
                    if (i == items.size() || items[i] != '(') fail("no '(' after " + std::string(name));
                    if (m_inGroup) fail("a group inside a group");
                    ++i;
                    m_inGroup = true;
                    // With no address the group is still read in full, so format errors in it are
                    // found in any build.
                    m_dropping = m_email.empty();
                    // Cutting back to this size removes the group's pieces but keeps those before
                    // it: with two segments ahead, each dropped piece shrinks the row to two
                    // again.
                    m_groupStart = row.segments.size();
                    continue;
                }
                if (name == THRESHOLD_NAME)
                    row.segments.push_back(LanguageTable::Segment{{}, true});
                else if (name == EMAIL_NAME)
                    row.segments.push_back(LanguageTable::Segment{std::string(m_email), false});
                else
                    fail("an unknown name: " + std::string(name));
            } else {
                fail("an unexpected character");
            }
            // Pieces of a group left out are taken off again at once.
            if (m_dropping) row.segments.resize(m_groupStart);
        }
    }

    // i stands on the opening quote; leaves it past the closing one.
    std::string readQuoted(std::string_view items, std::size_t& i) const {
        std::string text;
        for (++i; i < items.size(); ++i) {
            const char c = items[i];
            if (c == '"') {
                ++i;
                return text;
            }
            if (c == '\\') {
                // A backslash may stand only before a quote or another backslash; the pair yields
                // the second character alone.
                if (i + 1 == items.size() || (items[i + 1] != '"' && items[i + 1] != '\\'))
                    fail("a bad escape sequence");
                text += items[++i];
            } else {
                text += c;
            }
        }
        fail("an unterminated text");
    }

public:
    // A group closes within its row.
    void endRow() const {
        if (m_inGroup) fail("an unterminated group");
    }

private:
    std::string m_name;
    std::string_view m_email;
    std::size_t m_line = 0;
    bool m_inGroup = false;
    bool m_dropping = false;
    std::size_t m_groupStart = 0;
};

}  // namespace

LanguageTable LanguageTable::_parse(std::string_view name, std::string_view source, std::string_view contactEmail) {
    LanguageTable table;
    table.m_name = std::string(name);
    Reader reader(name, contactEmail);
    std::unordered_set<std::string> keys;
    Row* open = nullptr;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos < source.size()) {
        std::size_t end = source.find('\n', pos);
        if (end == std::string_view::npos) end = source.size();
        reader.readLine(source.substr(pos, end - pos), ++lineNumber, open, table.m_rows, keys);
        pos = end + 1;
    }
    // No line follows the last row to trigger the check for an open group.
    reader.endRow();
    return table;
}

const LanguageTable& LanguageTable::_english() {
    // A local static: parsed once, on the first call, even with several threads; a parse that
    // throws is tried again on the next call.
    static const LanguageTable table = _parse("en", LanguageTexts::ENGLISH, LanguageTexts::CONTACT_EMAIL);
    return table;
}

const LanguageTable& LanguageTable::_slovak() {
    static const LanguageTable table = _parse("sk", LanguageTexts::SLOVAK, LanguageTexts::CONTACT_EMAIL);
    return table;
}

const LanguageTable& LanguageTable::_czech() {
    static const LanguageTable table = _parse("cs", LanguageTexts::CZECH, LanguageTexts::CONTACT_EMAIL);
    return table;
}

const LanguageTable& LanguageTable::_russian() {
    static const LanguageTable table = _parse("ru", LanguageTexts::RUSSIAN, LanguageTexts::CONTACT_EMAIL);
    return table;
}

// Example: the segments "Win ", threshold, " levels" with 30 give "Win 30 levels".
std::string LanguageTable::_compose(const Row& row, std::int32_t leaderBoardThreshold) {
    std::string text;
    for (const Segment& segment : row.segments)
        text += segment.leaderBoardThreshold ? std::to_string(leaderBoardThreshold) : segment.text;
    return text;
}

// Keys this table lacks keep the text already there, which lets one language be laid over another.
void LanguageTable::_writeInto(std::unordered_map<std::string, std::string>& table,
                               std::int32_t leaderBoardThreshold) const {
    for (const Row& row : m_rows) table[row.key] = _compose(row, leaderBoardThreshold);
}

}  // namespace morvi::localisation
