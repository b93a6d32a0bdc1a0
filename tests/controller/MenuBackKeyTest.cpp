/*
 * Checks the static lookup from a screen to the one the back key leads to, one pair at a time; no
 * controller is built.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "controller/BackKeyController.h"

namespace morvi::controller {
namespace {

TEST(MenuBackKeyTest, TheScreenBackMap) {
    // Each pair is from and to; nullopt means the main menu has no screen behind it.
    const std::pair<std::string, std::optional<std::string>> map[] = {
        {"SCREEN_LEADERBOARDS", "SCREEN_MAIN_MENU"}, {"SCREEN_ARENA", "SCREEN_MAIN_MENU"},
        {"SCREEN_EXTRA", "SCREEN_MAIN_MENU"},        {"SCREEN_PLAY_VIDEO", "SCREEN_EXTRA"},
        {"SCREEN_CREDITS", "SCREEN_EXTRA"},          {"classic/world_3", "classic"},
        {"classic", "SCREEN_MAIN_MENU"},             {"SCREEN_MAIN_MENU", std::nullopt},
    };
    for (const auto& [from, to] : map) EXPECT_EQ(BackKeyController::_screenBack(from), to) << from;
}

}  // namespace
}  // namespace morvi::controller
