/*
 * Checks how a setting's value is chosen from four levels: the fallback given at the call, JSON
 * files, an environment variable, and a value set in code, each beating the one before it. The
 * fixture writes files into a temporary folder, and the tests load them in order into a fresh
 * Settings and read back by key. Loads that cannot be used must leave earlier values as they were,
 * and the names and log output derived from keys are checked too.
 */
#include "platform/runtime/Settings.h"

#include <stdlib.h>

#include <fstream>

#include <gtest/gtest.h>

#include "support/ToolRun.h"

namespace morvi::platform {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& content) {
        const auto file = m_folder.path() / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed to loadFile. A second write under the same name replaces the
        // content.
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }
    // The environment belongs to the whole process, so a value left behind would override the
    // files of the next test.
    void TearDown() override { unsetenv("MORVI_SETTING_NET_PROBE"); }

    testsupport::TemporaryFolder m_folder{"morvi-settings"};
};

TEST_F(SettingsTest, EachSourceOverridesTheOneBelow) {
    Settings settings;
    EXPECT_EQ(settings.text("net.probe", "fallback"), "fallback");
    settings.loadFile(write("a.json", R"({"net.probe": "from-file"})"));
    EXPECT_EQ(settings.text("net.probe", "fallback"), "from-file");
    settings.loadFile(write("b.json", R"({"net.probe": "from-second-file"})"));
    EXPECT_EQ(settings.text("net.probe"), "from-second-file");
    setenv("MORVI_SETTING_NET_PROBE", "from-env", 1);
    EXPECT_EQ(settings.text("net.probe"), "from-env");
    settings.set("net.probe", "from-code");
    EXPECT_EQ(settings.text("net.probe"), "from-code");
    // Taking away the value set in code uncovers the level below it, the environment, not the
    // fallback.
    settings.unset("net.probe");
    EXPECT_EQ(settings.text("net.probe"), "from-env");
}

TEST_F(SettingsTest, AnEmptyEnvironmentValueStillCounts) {
    // An empty address is how a developer turns the network off.
    Settings settings;
    settings.loadFile(write("a.json", R"({"net.probe": "https://example.org/"})"));
    setenv("MORVI_SETTING_NET_PROBE", "", 1);
    EXPECT_EQ(settings.text("net.probe", "x"), "");
}

TEST_F(SettingsTest, BadFilesChangeNothingAndNeverRaise) {
    Settings settings;
    settings.loadFile(write("good.json", R"({"a": "1", "b": "2"})"));
    // The fifth text has a trailing comma after a readable pair: a loader that stored pairs while
    // still parsing would leave "9" in place of "1".
    for (const char* content : {"", "{", "[\"a\"]", "\"text\"", "{\"a\": \"9\",}", "\xff\xfe{}"}) {
        settings.loadFile(write("bad.json", content));
        EXPECT_EQ(settings.text("a"), "1") << content;
    }
    settings.loadFile((m_folder.path() / "missing.json").string());
    EXPECT_EQ(settings.text("b"), "2");
}

TEST_F(SettingsTest, NonStringValuesAreSkippedAndSecretsStayOutOfTheLog) {
    Settings settings;
    ::testing::internal::CaptureStderr();
    settings.loadFile(write("s.json", R"({"apiKey": 123456789, "name": "ok", "authToken": "hunter2-token-value"})"));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(settings.text("apiKey", "none"), "none");
    EXPECT_EQ(settings.text("name"), "ok");
    EXPECT_EQ(settings.text("authToken"), "hunter2-token-value");
    EXPECT_EQ(log.find("123456789"), std::string::npos) << log;
    EXPECT_EQ(log.find("hunter2"), std::string::npos) << log;
}

TEST(SettingsNames, EnvironmentNameAndSecrets) {
    EXPECT_EQ(Settings::environmentName("net.reachabilityUrl"), "MORVI_SETTING_NET_REACHABILITYURL");
    // Dash and space both become an underscore, as the dot does above, so keys that differ only in
    // these marks share one variable.
    EXPECT_EQ(Settings::environmentName("a-b c9"), "MORVI_SETTING_A_B_C9");
    // Upper and lower case do not matter: SESSION_TOKEN and clientSecret both count as secret.
    const std::pair<const char*, bool> cases[] = {
        {"ads.apiKey", true},      {"SESSION_TOKEN", true}, {"clientSecret", true}, {"db.Password", true},
        {"net.reachability", false}, {"news.url", false},  {"", false},
    };
    for (const auto& [key, secret] : cases) EXPECT_EQ(Settings::isSecret(key), secret) << key;
}

}  // namespace
}  // namespace morvi::platform
