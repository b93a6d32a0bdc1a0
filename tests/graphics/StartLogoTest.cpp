/*
 * Checks that a logo reports its end once, on the first update that finds a handler, and that the
 * handler may destroy the logo from inside that very update.
 */
#include "graphics/logo/StartLogo.h"

#include <gtest/gtest.h>

#include <memory>

namespace morvi::graphics {
namespace {

TEST(StartLogo, ReportsItsEndOnItsFirstUpdateOnlyEvenWhenTheHandlerDropsIt) {
    auto logo = std::make_unique<StartLogo>();
    ASSERT_NE(logo->_getGraphics(), nullptr);
    logo->_update();  // no handler yet: nothing
    int ends = 0;
    logo->_callBackFinish = [&] {
        ++ends;
        logo.reset();
    };
    logo->_update();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(logo, nullptr);

    StartLogo kept;
    kept._callBackFinish = [&] { ++ends; };
    kept._update();
    kept._update();
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace morvi::graphics
