#pragma once
// A shipped level's best way as script lines for the game binary: each step
// "C,R" of its root's bestWay attribute a tap-cell line and a wait.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <sstream>
#include <string>

namespace morvi::testsupport {

inline std::string bestWayTaps(const std::filesystem::path& level, int framesBetween = 60) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(level.c_str())) << level;
    std::istringstream steps(doc.document_element().attribute("bestWay").as_string());
    std::string out, step;
    while (std::getline(steps, step, ';')) {
        const auto comma = step.find(',');
        out += "tap-cell " + step.substr(0, comma) + " " + step.substr(comma + 1) + "\nwait " +
               std::to_string(framesBetween) + "\n";
    }
    return out;
}

}  // namespace morvi::testsupport
