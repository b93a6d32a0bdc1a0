#include <gtest/gtest.h>

#include "platform/runtime/CommandLine.h"

using morvi::platform::CommandLine;

TEST(CommandLine, ReadsTheOptions) {
    std::string error;
    auto cl = CommandLine::parse(
        {"--headless", "--frames", "120", "--data-dir", "/tmp/m", "--screenshot", "out.png", "--demo-scene",
         "--demo-gui"},
        error);
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->frames, 120);
    EXPECT_EQ(cl->dataDir, "/tmp/m");
    EXPECT_EQ(cl->screenshot, "out.png");
    EXPECT_TRUE(cl->demoScene);
    EXPECT_TRUE(cl->demoGui);
    auto none = CommandLine::parse({}, error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->headless);
    EXPECT_EQ(none->frames, -1);
    EXPECT_TRUE(none->screenshot.empty());
    EXPECT_FALSE(none->demoScene);
    EXPECT_FALSE(none->demoGui);
}

TEST(CommandLine, BadCommandLinesGiveOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "x"}, "--frames needs a whole number of frames, 0 or more, not 'x'"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, 0 or more, not '-3'"},
        {{"--frames", "12x"}, "--frames needs a whole number of frames, 0 or more, not '12x'"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}
