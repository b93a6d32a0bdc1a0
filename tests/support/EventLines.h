#pragma once
// The game's --events file read back: one JSON object per line. A line that
// does not parse fails the test that reads it.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ToolRun.h"

namespace morvi::testsupport {

class EventLines {
public:
    explicit EventLines(const std::filesystem::path& file) : m_text(readText(file)) {
        std::istringstream in(m_text);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (line.empty()) continue;
            nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object()) m_events.push_back(std::move(event));
            else ADD_FAILURE() << file << ":" << number << " is no JSON object: " << line;
        }
    }

    const std::vector<nlohmann::json>& all() const { return m_events; }
    // The whole file, for a failure's message.
    const std::string& text() const { return m_text; }

    // A field as text: a string as it stands, anything else as JSON ("true",
    // "12"), a missing one empty.
    static std::string field(const nlohmann::json& event, const std::string& name) {
        const auto found = event.find(name);
        if (found == event.end()) return {};
        return found->is_string() ? found->get<std::string>() : found->dump();
    }

    // The ids of the events of that kind, in order.
    std::vector<std::string> ids(const std::string& kind) const {
        std::vector<std::string> found;
        for (const auto& event : m_events)
            if (field(event, "event") == kind) found.push_back(field(event, "id"));
        return found;
    }

    // Whether an event holds all these fields with these values.
    bool has(const nlohmann::json& fields) const {
        for (const auto& event : m_events) {
            bool all = true;
            for (const auto& [name, value] : fields.items()) all = all && event.contains(name) && event[name] == value;
            if (all) return true;
        }
        return false;
    }

private:
    std::string m_text;
    std::vector<nlohmann::json> m_events;
};

}  // namespace morvi::testsupport
