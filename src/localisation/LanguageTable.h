#pragma once
// One language's rows as they stand in its compiled-in table, read once from
// the embedded text (format: assets/texts/en.txt). A row is a run of literal
// pieces and, in "#TOP_NEED", the leaderboard threshold, which is filled in
// each time a table is built from it.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvi::localisation {

class LanguageTable {
public:
    struct Segment {
        std::string text;
        bool leaderBoardThreshold = false;  // stands for the number; text is unused
    };
    struct Row {
        std::string key;
        std::vector<Segment> segments;
    };

    // Text that breaks the format raises IllegalOperationError: the tables
    // are part of the program, so a broken one is a programming error.
    static LanguageTable _parse(std::string_view name, std::string_view source, std::string_view contactEmail);

    static const LanguageTable& _english();
    static const LanguageTable& _slovak();
    static const LanguageTable& _czech();
    static const LanguageTable& _russian();

    const std::string& _name() const { return m_name; }
    const std::vector<Row>& _rows() const { return m_rows; }
    static std::string _compose(const Row& row, std::int32_t leaderBoardThreshold);
    // Each row replaces the table's text of the same key.
    void _writeInto(std::unordered_map<std::string, std::string>& table, std::int32_t leaderBoardThreshold) const;

private:
    std::string m_name;
    std::vector<Row> m_rows;
};

}  // namespace morvi::localisation
