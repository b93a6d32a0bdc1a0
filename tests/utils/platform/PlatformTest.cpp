/*
 * Checks how a device's system text becomes platform flags and how its language list is read.
 * PlatformDetect works on a text given to it, while Platform keeps one device and one detection
 * result in static state, filled by the first question asked. That state outlasts a test, so it is
 * reset around each one, and the device has to be set before the first question.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/data/IllegalOperationError.h"
#include "platform/runtime/DeviceInfo.h"
#include "utils/platform/CapabilitiesHelper.h"
#include "utils/platform/Platform.h"
#include "utils/platform/PlatformDetect.h"
#include "utils/platform/PlatformTypes.h"

using morvi::platform::DeviceInfo;
using morvi::utils::CapabilitiesHelper;
using morvi::utils::Platform;
using morvi::utils::PlatformDetect;
using morvi::utils::PlatformTypes;

namespace {

// A code of 0 stands for neither Android nor iOS.
struct DetectCase {
    const char* versionText;
    std::int32_t code;
};

class PlatformDetectTable : public ::testing::TestWithParam<DetectCase> {};

}  // namespace

TEST_P(PlatformDetectTable, PrefixNamesThePlatformInAnyCase) {
    const DetectCase c = GetParam();
    const PlatformDetect detect(c.versionText);
    EXPECT_EQ(detect._getPlatform(), c.code);
    EXPECT_EQ(detect._isAndroid(), c.code == PlatformTypes::_ANDROID);
    EXPECT_EQ(detect._isIOS(), c.code == PlatformTypes::_IOS);
    // Mobile follows from the code, so the desktop texts with code 0 must give false.
    EXPECT_EQ(detect._isMobile(), c.code != 0);
    // Holds for each text in the table, the empty one included.
    EXPECT_TRUE(detect._isAIR());
}

// The three letters are enough without a version, as "AnD" shows, but they must stand at the very
// start: " AND 4" with its leading space gives 0.
INSTANTIATE_TEST_SUITE_P(VersionTexts, PlatformDetectTable,
                         ::testing::Values(DetectCase{"AND 4.4.2", PlatformTypes::_ANDROID},
                                           DetectCase{"and 10", PlatformTypes::_ANDROID},
                                           DetectCase{"AnD", PlatformTypes::_ANDROID},
                                           DetectCase{"IOS 9.3.1", PlatformTypes::_IOS},
                                           DetectCase{"iOS 17", PlatformTypes::_IOS},
                                           DetectCase{"Linux", 0},
                                           DetectCase{"Windows", 0},
                                           DetectCase{"Mac OS X", 0},
                                           // Never the browser or desktop codes, and
                                           // no prefix from the middle of the text.
                                           DetectCase{"WEB 1", 0},
                                           DetectCase{"DESKTOP", 0},
                                           DetectCase{" AND 4", 0},
                                           DetectCase{"AN", 0},
                                           DetectCase{"", 0}));

namespace {

class PlatformFlags : public ::testing::Test {
protected:
    // Reset before as well as after, so a device left behind by another test in the same process
    // cannot make _setDevice throw.
    void SetUp() override { Platform::_reset(); }
    void TearDown() override { Platform::_reset(); }
};

}  // namespace

TEST_F(PlatformFlags, OurDesktopRuntimeIsNeitherMobileNorAndroidNorIOS) {
    Platform::_setDevice(DeviceInfo{});
    EXPECT_TRUE(Platform::_isAIR());
    EXPECT_FALSE(Platform::_isMobile());
    EXPECT_FALSE(Platform::_isAndroid());
    EXPECT_FALSE(Platform::_isIOS());
}

TEST_F(PlatformFlags, DetectionRunsOnceOnTheFirstQuestionWhicheverItIs) {
    DeviceInfo android;
    android.os = "AND 4.4";
    Platform::_setDevice(android);
    // Setting the device detects nothing yet; the count rises to 1 with the first question and
    // stays there for the other three.
    EXPECT_EQ(Platform::_detections(), 0);
    EXPECT_TRUE(Platform::_isMobile());
    EXPECT_EQ(Platform::_detections(), 1);
    EXPECT_TRUE(Platform::_isAndroid());
    EXPECT_FALSE(Platform::_isIOS());
    EXPECT_TRUE(Platform::_isAIR());
    EXPECT_EQ(Platform::_detections(), 1);

    // The same device again changes nothing; another one after detection is a fault.
    EXPECT_NO_THROW(Platform::_setDevice(android));
    DeviceInfo ios;
    ios.os = "IOS 9";
    EXPECT_THROW(Platform::_setDevice(ios), morvi::platform::IllegalOperationError);
    // The refused device leaves the earlier answers as they were.
    EXPECT_TRUE(Platform::_isAndroid());
}

TEST(CapabilitiesHelper, DefaultLanguageIsTheFirstPreferredOneAndNoneForAnEmptyList) {
    DeviceInfo device;
    device.languages = {"sk", "cs-CZ", "en"};
    EXPECT_EQ(CapabilitiesHelper::_getDefaultLanguage(device), std::optional<std::string>("sk"));
    // The default language is put in front of the full list, so the first entry appears twice:
    // "sk", then "sk", "cs-CZ", "en".
    EXPECT_EQ(CapabilitiesHelper::_getAllLanguages(device), (std::vector<std::string>{"sk", "sk", "cs-CZ", "en"}));

    device.languages.clear();
    EXPECT_EQ(CapabilitiesHelper::_getDefaultLanguage(device), std::nullopt);
    // Without a default nothing is put in front, so the list stays empty and gets no blank entry.
    EXPECT_TRUE(CapabilitiesHelper::_getAllLanguages(device).empty());
}
