// The game's event stream: one JSON object per line, the frame and the
// event's name first, nothing written while no stream is open.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameEvents.h"
#include "platform/runtime/HeadlessRuntime.h"

namespace morvi::app {
namespace {

TEST(GameEventsTest, OneObjectPerLineWithFrameAndEventFirst) {
    const auto file = std::filesystem::temp_directory_path() / "morvi-events-test.jsonl";
    platform::HeadlessRuntime rt;
    GameEvents::_emit("screen", {{"id", "nowhere"}});  // not open: nothing
    std::string error;
    ASSERT_TRUE(GameEvents::_open(file.string(), rt, error)) << error;
    rt.step(3);
    GameEvents::_emit("screen", {{"id", "classic"}});
    GameEvents::_emit("levelResult", {{"id", "classic/world_0/level_0"}, {"victory", true}, {"score", 120}});
    GameEvents::_emit("flush");
    GameEvents::_close();
    GameEvents::_emit("flush");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    EXPECT_EQ(text.str(),
              "{\"frame\":3,\"event\":\"screen\",\"id\":\"classic\"}\n"
              "{\"frame\":3,\"event\":\"levelResult\",\"id\":\"classic/world_0/level_0\",\"victory\":true,"
              "\"score\":120}\n"
              "{\"frame\":3,\"event\":\"flush\"}\n");
    EXPECT_FALSE(GameEvents::_open("/nonexistent-dir/x.jsonl", rt, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace morvi::app
