// The test environment's list of Constants fields against the class itself:
// a writable field missing from the list would leak from test to test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "support/state/KeptConstants.h"

namespace {

TEST(KeptConstants, ListsEveryWritableFieldOfTheClass) {
    const char* fixtures = std::getenv("MORVI_TEST_FIXTURES");
    ASSERT_NE(fixtures, nullptr);
    std::ifstream header(std::filesystem::path(fixtures).parent_path() / "src" / "foundation" / "Constants.h");
    ASSERT_TRUE(header.good());
    // "static inline <type> <name> =" or ";", not const: the fields a test can write.
    static const std::regex writable(R"(^\s*static\s+inline\s+(?!const\b)[\w:<>]+\s+(\w+)\s*[=;{])");
    const std::set<std::string> kept(std::begin(morvi::testsupport::keptConstantNames),
                                     std::end(morvi::testsupport::keptConstantNames));
    std::string line;
    std::smatch match;
    int fields = 0;
    while (std::getline(header, line)) {
        if (!std::regex_search(line, match, writable)) continue;
        ++fields;
        EXPECT_TRUE(kept.count(match[1])) << match[1] << " is not in MORVI_KEPT_CONSTANTS";
    }
    EXPECT_EQ(fields, static_cast<int>(kept.size())) << "the list names a field the class does not have";
}

}  // namespace
