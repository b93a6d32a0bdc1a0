/*
 * Captures standard error around a call to debugLog and compares the whole output, so a stray byte
 * or a missing newline shows as well.
 */
#include "platform/debug/debugLog.h"

#include <gtest/gtest.h>

#include <string>

namespace morvi::platform {
namespace {

// Takes a plain function pointer, which a lambda converts to only when it captures nothing.
std::string said(void (*speak)()) {
    testing::internal::CaptureStderr();
    speak();
    return testing::internal::GetCapturedStderr();
}

TEST(DebugLog, OneLineWithThePrefixTheAreaAndTheFormattedText) {
    EXPECT_EQ(said([] { debugLog("storage", "store %s: %d of %zu", "s", -3, std::size_t{7}); }),
              "morvi [storage] store s: -3 of 7\n");
    EXPECT_EQ(said([] { debugLog("levels", "%s", ""); }), "morvi [levels] \n");
    // A text longer than any fixed buffer arrives whole, on one line.
    const std::string expected = "morvi [profile] " + std::string(5000, 'x') + "!\n";
    EXPECT_EQ(said([] { debugLog("profile", "%s!", std::string(5000, 'x').c_str()); }), expected);
}

}  // namespace
}  // namespace morvi::platform
