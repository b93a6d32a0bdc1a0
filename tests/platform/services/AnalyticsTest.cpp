/*
 * Checks the log that the analytics client writes, one JSON object per line in a file of its
 * folder, and the transport that gets the same lines while an address is set. The headless runtime
 * supplies the time stamps, so the expected text can be compared byte for byte. The address lives
 * in the global settings, which outlast a single test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/HeadlessRuntime.h"
#include "platform/runtime/Settings.h"
#include "platform/services/Analytics.h"
#include "support/ToolRun.h"

using namespace morvi::platform;

TEST(Analytics, EachCallIsOneJsonLineAndTheTokenNeverReachesTheFile) {
    morvi::testsupport::TemporaryFolder folder{"morvi-analytics"};
    HeadlessRuntime rt;
    {
        // The folder does not exist yet; the first line written has to make it. The block ends the
        // client before the file is read.
        Analytics client(rt, folder.path() / "made-on-first-write");
        client.start("version_1.0", "0f8fad5b-d9cb-469f-a165-70867728950e", true);
        // Forty frames are one second, which is why the second line's time is 1000 higher than the
        // first.
        rt.step(40);
        Value props = Value::map();
        // The line break and the quotes must be escaped, or this one call would spread over two
        // lines of the file.
        props["text"] = "two\nlines \"quoted\"";
        client.track("created", props);
    }
    const std::string text = morvi::testsupport::readText(folder.path() / "made-on-first-write" / Analytics::FILE_NAME);
    EXPECT_EQ(text,
              "{\"time\":1798761600000,\"service\":\"analytics\",\"call\":\"start\",\"name\":\"version_1.0\","
              "\"properties\":{\"visits\":true}}\n"
              "{\"time\":1798761601000,\"service\":\"analytics\",\"call\":\"track\",\"name\":\"created\","
              "\"properties\":{\"text\":\"two\\nlines \\\"quoted\\\"\"}}\n");
    // The start of the token is enough to find it in whatever form the rest was written.
    EXPECT_EQ(text.find("0f8fad5b"), std::string::npos);
}

TEST(Analytics, LinesGoToTheTransportOnlyWhileAnAddressIsSet) {
    morvi::testsupport::TemporaryFolder folder{"morvi-analytics"};
    HeadlessRuntime rt;
    Analytics client(rt, folder.path());
    std::vector<std::pair<std::string, std::string>> sent;
    // Keeps each address together with its line, so the test sees both what was sent and where to.
    client.setTransport([&](const std::string& address, const std::string& line) { sent.emplace_back(address, line); });

    client.trackScreenView("Main Menu Screen");
    EXPECT_TRUE(sent.empty());

    Settings::global().set(Analytics::ADDRESS_SETTING, "https://example.com/collect");
    client.trackScreenView("Main Menu Screen");
    // Taken back before the first assertion that can leave the test, so the address does not stay
    // behind for others.
    Settings::global().unset(Analytics::ADDRESS_SETTING);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "https://example.com/collect");
    // No frame was stepped between the two calls, so both lines carry the same time and are
    // equally long. The size check on the file relies on that: two lines, each with one line break
    // added.
    EXPECT_EQ(sent[0].second,
              "{\"time\":1798761600000,\"service\":\"web\",\"call\":\"screenView\",\"name\":\"Main Menu Screen\"}");
    // The local file has both.
    EXPECT_EQ(morvi::testsupport::readText(folder.path() / Analytics::FILE_NAME).size(), 2 * (sent[0].second.size() + 1));
}
