#pragma once
// The house adverts as a player meets them in the tests: a rewarded video
// waited for, and an advert watched to its end and closed by a tap on its
// close button. Bounded, so that a wiring fault fails rather than hangs.

#include <gtest/gtest.h>

#include "platform/runtime/HeadlessRuntime.h"
#include "platform/services/Ads.h"

namespace morvi::testsupport {

inline bool waitVideoReady(platform::Ads& ads, platform::HeadlessRuntime& runtime) {
    for (int i = 0; i < 400 && !ads.isVideoReady(); ++i) runtime.step();
    return ads.isVideoReady();
}

inline void closeAdvert(platform::Ads& ads, platform::HeadlessRuntime& runtime) {
    for (int i = 0; i < 1000 && !ads.closeButtonShown(); ++i) runtime.step();
    ASSERT_TRUE(ads.closeButtonShown());
    const auto area = ads.closeButtonArea();
    runtime.pointerDown(area.x + area.width / 2, area.y + area.height / 2);
    runtime.step();
    runtime.pointerUp(area.x + area.width / 2, area.y + area.height / 2);
    runtime.step();
    ASSERT_EQ(ads.showing(), platform::Ads::Showing::None);
}

}  // namespace morvi::testsupport
