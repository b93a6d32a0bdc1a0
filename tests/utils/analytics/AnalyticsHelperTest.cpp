/*
 * Drives the analytics helper through whole simulated game runs and checks what each run leaves
 * behind: a log with one JSON value per line, and a user id in a local store. A run builds a
 * headless runtime, hands its device to the static platform flags, starts the helper and calls its
 * refresh from the stage's frame signal. Runs within one test share a data folder, so a second run
 * finds the log and the id of the first. The helper, the platform flags, the global settings and
 * the tracking switch are process-wide, so setup order and restoring them matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/Constants.h"
#include "platform/data/Value.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/runtime/Settings.h"
#include "platform/services/Analytics.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/StoreJson.h"
#include "support/ToolRun.h"
#include "utils/analytics/AnalyticsHelper.h"
#include "utils/analytics/TelvarIdStore.h"
#include "utils/platform/Platform.h"

using morvi::foundation::Constants;
using morvi::platform::HeadlessRuntime;
using morvi::platform::Value;
using morvi::utils::AnalyticsHelper;
using morvi::utils::Platform;

namespace {

// One run of the game on a device: its own runtime, the shared data folder.
struct GameRun {
    // Declared as a member so that it outlives the destructor body: the helper is disposed while
    // the runtime it was given still exists.
    HeadlessRuntime rt;
    explicit GameRun(const std::filesystem::path& folder, const std::string& os = morvi::platform::DeviceInfo{}.os)
        : rt(options(os)) {
        // The reset has to come first, because a different device set after detection has run
        // throws. The device in turn has to be known before _init, which already writes lines that
        // depend on the system.
        Platform::_reset();
        Platform::_setDevice(rt.device());
        AnalyticsHelper::_init(rt, Constants::_VERSION, folder);
        // The listener sits on this run's own stage, so stepping rt is what drives the heartbeat.
        rt.stage().enterFrame().add([] { AnalyticsHelper::_RefreshGA(); });
    }
    ~GameRun() {
        AnalyticsHelper::_dispose();
        Platform::_reset();
    }
    static HeadlessRuntime::Options options(const std::string& os) {
        HeadlessRuntime::Options o;
        o.device.os = os;
        return o;
    }
};

// Reads the log from disk on each call. A file that is not there gives an empty list, and a line
// that does not parse becomes the text "unreadable", so it still counts and indexes stay aligned
// with the file.
std::vector<Value> lines(const std::filesystem::path& folder) {
    std::vector<Value> out;
    std::ifstream in(folder / morvi::platform::Analytics::FILE_NAME);
    for (std::string line; std::getline(in, line);) {
        auto v = morvi::platform::StoreJson::parse(line);
        out.push_back(v ? *v : Value("unreadable"));
    }
    return out;
}

// "call name" of each line, from the given line on.
std::vector<std::string> calls(const std::vector<Value>& all, std::size_t from = 0) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < all.size(); ++i) {
        std::string c = all[i]["call"].asText();
        // A call without a name stands alone, as "updateUser" does, while one with a name gives
        // "track created".
        if (all[i].has("name")) c += " " + all[i]["name"].asText();
        out.push_back(c);
    }
    return out;
}

// Opens a store of its own on the folder, the way a later run would, instead of asking the helper.
// With nothing stored the result is an empty string.
std::string storedUserId(const std::filesystem::path& folder) {
    morvi::platform::LocalStore store(morvi::utils::TelvarIdStore::STORE_NAME, folder);
    return store.value(morvi::utils::TelvarIdStore::USER_ID).asText();
}

class AnalyticsHelperTest : public ::testing::Test {
protected:
    // Done here and not at the end of the test that clears the switch, so it is restored even when
    // an ASSERT leaves that test early.
    void TearDown() override { Constants::_TRACKING_ANALYTICS = true; }
    morvi::testsupport::TemporaryFolder folder{"morvi-analytics"};
};

}  // namespace

TEST_F(AnalyticsHelperTest, FirstStartRegistersTheNewUserAndLaterStartsOnlyIdentify) {
    std::string userId;
    {
        GameRun first(folder.path(), "IOS 9.3.1");
        AnalyticsHelper::_StartApp();
        // Read while the run is still alive, so the lines must reach the file as the calls are
        // made and not only on disposal.
        const std::vector<Value> all = lines(folder.path());
        userId = storedUserId(folder.path());
        // The eight characters are needed below, where the first name is the start of the id.
        ASSERT_GE(userId.size(), 8u);
        EXPECT_EQ(calls(all), (std::vector<std::string>{"start version_1.0", "track created", "updateUser",
                                                        "identify " + userId, "track StartEvent", "track StartApp"}));

        // "IOS 9.3.1" is split at the space: "IOS" becomes the system and "9.3.1" the flash entry.
        // The company name joins version and system as "version_1.0 @ IOS".
        Value registration = Value::map();
        registration["registration_date"] = 1798761600;  // the clock in whole seconds
        registration["first_name"] = userId.substr(0, 8);
        registration["company_name"] = "version_1.0 @ IOS";
        registration["registration_version"] = "version_1.0";
        registration["registration_system"] = "IOS";
        registration["registration_flash"] = "9.3.1";
        EXPECT_EQ(all[1]["properties"], registration);
        EXPECT_EQ(all[2]["properties"], registration);
        Value identify = Value::map();
        identify["latest_version"] = "version_1.0";
        identify["latest_system"] = "IOS";
        identify["latest_flash"] = "9.3.1";
        EXPECT_EQ(all[3]["properties"], identify);
        EXPECT_EQ(all[0]["properties"]["visits"], Value(true));
        // The same clock as the registration date, in milliseconds: 1798761600 * 1000.
        for (const Value& line : all) EXPECT_EQ(line["time"], Value(1798761600000.0));

        // iOS: no web analytics, and the heartbeat stays quiet.
        first.rt.step(2401 * 2);
        EXPECT_EQ(lines(folder.path()).size(), all.size());
    }
    {
        GameRun second(folder.path(), "IOS 9.3.1");
        const std::vector<Value> all = lines(folder.path());
        // The log is appended to, so index 6 skips the six lines of the first run. This run never
        // calls _StartApp, hence no "track StartApp".
        EXPECT_EQ(calls(all, 6), (std::vector<std::string>{"start version_1.0", "identify " + userId, "track StartEvent"}));
        EXPECT_EQ(storedUserId(folder.path()), userId);
    }
}

TEST_F(AnalyticsHelperTest, AStoredIdNotOfTheFormTheStoreMakesCountsAsNone) {
    // The last entry has 36 characters, just as a made id has, and is refused all the same, so
    // length alone does not decide.
    for (const Value& stored : {Value(12345678), Value("-7"), Value(""), Value("8c1f2d3e-0000-4000-8000-000000000000")}) {
        // Each round needs an empty folder, otherwise all[1] would be a line from the round
        // before.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        {
            // The inner scope closes this store before the run opens its own on the same folder.
            morvi::platform::LocalStore store(morvi::utils::TelvarIdStore::STORE_NAME, folder.path());
            store.setValue(morvi::utils::TelvarIdStore::USER_ID, stored);
            ASSERT_TRUE(store.flush());
        }
        GameRun run(folder.path());
        const std::vector<Value> all = lines(folder.path());
        ASSERT_GE(all.size(), 2u);
        EXPECT_EQ(all[1]["name"], Value("created"));
        const std::string userId = storedUserId(folder.path());
        ASSERT_EQ(userId.size(), 36u);
        EXPECT_NE(Value(userId), stored);
        EXPECT_EQ(all[1]["properties"]["first_name"], Value(userId.substr(0, 8)));
    }
}

TEST_F(AnalyticsHelperTest, WithTrackingOffNoIdIsMadeAndNothingIsSent) {
    Constants::_TRACKING_ANALYTICS = false;
    {
        // An Android device, since that is the system whose heartbeat would have something to
        // send.
        GameRun run(folder.path(), "AND 4.4");
        AnalyticsHelper::_StartApp();
        run.rt.step(2400 * 2);
    }
    // Checked after the run is disposed, so disposal must not write either. The file must not
    // exist at all, not merely be empty.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / morvi::platform::Analytics::FILE_NAME));
    EXPECT_EQ(storedUserId(folder.path()), "");
}

TEST_F(AnalyticsHelperTest, OnAndroidTheScreenViewGoesOutAtStartAndOnTheFirstFrameAfterEachMinute) {
    // The setting is global and present only while the run is constructed, so the helper has to
    // pick it up during _init. Removing it straight away keeps it out of other tests.
    morvi::platform::Settings::global().set(AnalyticsHelper::TRACKING_ID_SETTING, "XX-1234567-1");
    GameRun run(folder.path(), "AND 4.4.2");
    morvi::platform::Settings::global().unset(AnalyticsHelper::TRACKING_ID_SETTING);
    std::vector<Value> all = lines(folder.path());
    ASSERT_EQ(all.size(), 8u);
    // Indexes 0 to 4 are the usual first start: start, created, updateUser, identify and
    // StartEvent.
    EXPECT_EQ(calls(all, 5), (std::vector<std::string>{"setTrackingId XX-1234567-1", "screenView Main Menu Screen",
                                                       "event"}));
    Value event = Value::map();
    event["category"] = "Category";
    event["action"] = "Action";
    event["label"] = "Lable";
    event["value"] = 0;
    EXPECT_EQ(all[7]["properties"], event);

    // Frames every 25 ms: 60,000 is not past the due time, 60,025 is.
    std::vector<double> viewsAt;
    auto recordViews = [&] {
        const std::vector<Value> now = lines(folder.path());
        // Starts at the old size, so only lines added since the last call are recorded, as
        // milliseconds since the clock's start.
        for (std::size_t i = all.size(); i < now.size(); ++i) viewsAt.push_back(now[i]["time"].asNumber() - 1798761600000.0);
        all = now;
    };
    while (run.rt.getTimer() < 60000) run.rt.step();
    recordViews();
    EXPECT_TRUE(viewsAt.empty());
    while (run.rt.getTimer() < 180100) run.rt.step();
    recordViews();
    // Each due time counts from the frame that sent the last view. After 60,025 the next is due at
    // 120,025; the frame at exactly that time is not past it, so the view goes out at 120,050, and
    // then likewise at 180,075.
    EXPECT_EQ(viewsAt, (std::vector<double>{60025, 120050, 180075}));
    EXPECT_EQ(calls(all, all.size() - 1), (std::vector<std::string>{"screenView Main Menu Screen"}));
}

TEST_F(AnalyticsHelperTest, ADamagedIdStoreFallsBackToItsBackup) {
    std::string userId;
    {
        GameRun first(folder.path());
        userId = storedUserId(folder.path());
        ASSERT_FALSE(userId.empty());
    }
    const std::string file = morvi::platform::LocalStore::fileNameFor(morvi::utils::TelvarIdStore::STORE_NAME) + ".json";
    // Overwrites the main file with JSON that breaks off inside a string. The temporary stream
    // closes at the end of the statement, so the damage is on disk before the second run starts.
    std::ofstream(folder.path() / file) << "{\"userID\": \"trunc";
    const std::size_t before = lines(folder.path()).size();
    GameRun second(folder.path());
    EXPECT_EQ(storedUserId(folder.path()), userId);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / file));
    // Only lines after the old count are searched, because the first run rightly logged "track
    // created" itself.
    for (const std::string& call : calls(lines(folder.path()), before)) EXPECT_NE(call, "track created") << "a second new id";
}
