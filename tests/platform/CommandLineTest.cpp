/*
 * Parses argument lists and checks both results of CommandLine::parse: the options on success, or
 * an empty result with one line of error text. The first tests cover accepted lines and the values
 * that stand for options not given. One test searches the help text for each option, and the last
 * is a table of refused lines with their exact messages. Those messages are compared in full, so a
 * change of wording has to be made here as well.
 */
#include <gtest/gtest.h>

#include "platform/runtime/CommandLine.h"

using morvi::platform::CommandLine;

TEST(CommandLine, ReadsTheOptions) {
    std::string error;
    auto cl = CommandLine::parse(
        {"--headless", "--frames", "120", "--data-dir", "/tmp/m", "--screenshot", "out.png", "--demo-scene"},
        error);
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->frames, 120);
    EXPECT_EQ(cl->dataDir, "/tmp/m");
    EXPECT_EQ(cl->screenshot, "out.png");
    EXPECT_TRUE(cl->demoScene);
    EXPECT_FALSE(cl->demoGui);
    EXPECT_TRUE(CommandLine::parse({"--demo-gui"}, error)->demoGui);
    auto none = CommandLine::parse({}, error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->headless);
    // -1 means that no frame count was given. It cannot be mistaken for a given one, since the
    // option accepts only 0 or more.
    EXPECT_EQ(none->frames, -1);
    EXPECT_TRUE(none->screenshot.empty());
    EXPECT_FALSE(none->demoScene);
    EXPECT_FALSE(none->demoGui);
    // 0 means that no size was given; the smallest width --size accepts is 160.
    EXPECT_EQ(none->width, 0);
}

TEST(CommandLine, ReadsTheWindowDemoAndScriptOptions) {
    std::string error;
    // A single dash is accepted as the value of --events, although a following word such as
    // "--headless" would count as the next option and not as a value.
    auto cl = CommandLine::parse({"--size", "1280x720", "--fullscreen", "--demo-level", "classic/world_0/level_3",
                                  "--skin", "CANDY", "--script", "s.txt", "--events", "-", "--record", "r.txt"},
                                 error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->width, 1280);
    EXPECT_EQ(cl->height, 720);
    EXPECT_TRUE(cl->fullscreen);
    EXPECT_EQ(cl->demoLevel, "classic/world_0/level_3");
    EXPECT_EQ(cl->skin, "CANDY");
    EXPECT_EQ(cl->script, "s.txt");
    EXPECT_EQ(cl->events, "-");
    EXPECT_EQ(cl->record, "r.txt");
    EXPECT_EQ(CommandLine::parse({"--demo-dialog", "quit:sk"}, error)->demoDialog, "quit:sk");
    // --skin needs a view to apply to, and --demo-effects serves for that as well as --demo-level.
    cl = CommandLine::parse({"--demo-effects", "--skin", "alien"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->demoEffects);
    EXPECT_EQ(cl->skin, "alien");
}

TEST(CommandLine, TheHelpNamesEachOptionOnce) {
    const std::string usage = CommandLine::usage();
    for (const char* option : {"--headless", "--frames", "--data-dir", "--screenshot", "--size", "--fullscreen",
                               "--script", "--events", "--record", "--demo-scene", "--demo-gui", "--demo-level",
                               "--skin", "--demo-dialog", "--demo-effects"}) {
        // Once in the synopsis, once where it is explained.
        const std::string line = std::string("\n  ") + option + " ";
        std::size_t explained = 0;
        // Searching on from at + 1 steps past the match just found; from at itself the loop would
        // find the same place forever.
        for (std::size_t at = usage.find(line); at != std::string::npos; at = usage.find(line, at + 1)) ++explained;
        EXPECT_EQ(explained, 1u) << option;
    }
}

TEST(CommandLine, BadCommandLinesGiveOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Some cases fix which complaint is given. In "--demo-level --skin CANDY" the word after the
    // first option is itself an option, so the value of --demo-level is missing. "-3" has one dash
    // and gets as far as the number check. "800x60" fails for its height, which is below 120. Two
    // views that exclude each other are named in a fixed order, whatever their order on the line.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "x"}, "--frames needs a whole number of frames, 0 or more, not 'x'"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, 0 or more, not '-3'"},
        {{"--frames", "12x"}, "--frames needs a whole number of frames, 0 or more, not '12x'"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--fullscreen", "--bogus"}, "unknown option '--bogus'"},
        {{"--size", "800"}, "--size needs WIDTHxHEIGHT in pixels, from 160x120 to 8192x8192, not '800'"},
        {{"--size", "800x60"}, "--size needs WIDTHxHEIGHT in pixels, from 160x120 to 8192x8192, not '800x60'"},
        {{"--size", "800x600x"}, "--size needs WIDTHxHEIGHT in pixels, from 160x120 to 8192x8192, not '800x600x'"},
        {{"--script"}, "--script needs a value"},
        {{"--demo-level", ""}, "--demo-level needs a value"},
        {{"--screenshot", "--headless"}, "--screenshot needs a value"},
        {{"--demo-level", "--skin", "CANDY"}, "--demo-level needs a value"},
        {{"--frames", "5", "--frames", "6"}, "--frames is given twice"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"--skin", "NOPE"}, "--skin is the skin of --demo-level or --demo-effects; give one of them"},
        {{"--demo-scene", "--demo-gui"}, "--demo-scene and --demo-gui cannot run together: one developer view at a time"},
        {{"--demo-dialog", "quit", "--demo-level", "classic/world_0/level_3"},
         "--demo-level and --demo-dialog cannot run together: one developer view at a time"},
        {{"--demo-effects", "--demo-scene"},
         "--demo-scene and --demo-effects cannot run together: one developer view at a time"},
        {{"--headless", "--fullscreen"}, "--fullscreen needs a window; --headless has none"},
    };
    for (const auto& c : cases) {
        // A new string for each case, so that no message left from the case before can make a
        // comparison pass.
        std::string error;
        EXPECT_FALSE(CommandLine::parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}
