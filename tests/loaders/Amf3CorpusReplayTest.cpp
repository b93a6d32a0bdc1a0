// Replays the level database fuzz corpus through the fuzz entry, so every
// build exercises it. Files named "ok-..." must decode, "bad-..." must be
// refused; any other file only has to pass through safely.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "loaders/LevelLoaderBin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

TEST(Amf3CorpusReplay, EveryCorpusFileHasItsOutcome) {
    const char* fixtures = std::getenv("MORVI_TEST_FIXTURES");
    ASSERT_NE(fixtures, nullptr) << "run through ctest";
    const std::filesystem::path dir = std::filesystem::path(fixtures) / "fuzz/corpus/amf3";
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
        std::string error;
        const bool decoded = morvi::loaders::LevelLoaderBin::decodeDatabaseFile(bytes, &error).has_value();
        if (name.starts_with("ok-")) {
            EXPECT_TRUE(decoded) << error;
        } else if (name.starts_with("bad-")) {
            EXPECT_FALSE(decoded);
        }
        ++files;
    }
    EXPECT_GT(files, 0u);
}
