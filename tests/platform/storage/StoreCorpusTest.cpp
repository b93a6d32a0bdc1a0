/*
 * Reads each file of a seed directory, found through an environment variable, and passes its bytes
 * to the fuzzer's check and to StoreJson::parse, with the file name's prefix deciding which parse
 * result is expected.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/StoreParserCheck.h"
#include "platform/storage/StoreJson.h"

namespace fs = std::filesystem;
using morvi::platform::StoreJson;

// The fuzzer's seed corpus, replayed on every build: "ok-" files must read,
// "bad-" files must not, and every file must pass the fuzzer's own check.
TEST(StoreCorpus, EverySeedBehavesAsItsNameSays) {
    const char* fixtures = std::getenv("MORVI_TEST_FIXTURES");
    ASSERT_NE(fixtures, nullptr);
    const fs::path corpus = fs::path(fixtures) / "fuzz" / "corpus" / "store";
    ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
    // These flags record that both kinds of seed were met. An empty directory, or one with ok-
    // files alone, then fails at the end instead of passing with too little checked.
    bool sawOk = false;
    bool sawBad = false;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        // Binary mode keeps the bytes as stored, with no line-end translation on Windows.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string data = bytes.str();
        EXPECT_TRUE(morvi::tests::storeParserHolds(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
        const bool ok = StoreJson::parse(data).has_value();
        // Searching from position 0 can match at the start alone, so a name such as "look-1" does
        // not count as ok-.
        if (name.rfind("ok-", 0) == 0) {
            EXPECT_TRUE(ok);
            sawOk = true;
        } else if (name.rfind("bad-", 0) == 0) {
            EXPECT_FALSE(ok);
            sawBad = true;
        } else {
            ADD_FAILURE() << "a seed is named ok-* or bad-*";
        }
    }
    EXPECT_TRUE(sawOk && sawBad);
}
