/*
 * Checks notifications that are kept on disk until their time comes. A test plays a restart by
 * ending one LocalNotifications and its runtime and building new ones on the same folder; what the
 * second one lists was read from the store. Due times are wall clock times, which each headless
 * runtime begins at START unless told otherwise, and deliveries happen while frames are stepped.
 * The last two tests put their own folder on PATH to see what the desktop notifier is given and
 * what happens without one.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/IllegalOperationError.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/services/LocalNotifications.h"
#include "platform/storage/LocalStore.h"
#include "support/ToolRun.h"

using namespace morvi::platform;

namespace {

constexpr double START = 1798761600000.0;  // the headless wall clock at its start

// Builds a notification whose fields differ by id, so a mix-up would show: id 2 gets the title "+
// 240 coins" and 2 as its data type. The due time is given relative to START, and a repeat of 0
// means it comes once.
LocalNotification notice(std::int32_t id, double dueAfterMs, double repeatMs = 0) {
    LocalNotification n;
    n.id = id;
    n.title = "+ " + std::to_string(id * 120) + " coins";
    n.text = "Daily reward ready";
    n.fireTime = START + dueAfterMs;
    n.repeatMs = repeatMs;
    n.data = Value::map();
    n.data["type"] = id;
    return n;
}

// Keeps the order of the list, so the comparisons check order as well as content.
std::vector<std::int32_t> ids(const std::vector<LocalNotification>& list) {
    std::vector<std::int32_t> out;
    for (const auto& n : list) out.push_back(n.id);
    return out;
}

// Options for a runtime that starts ms later on the wall clock. Its own timer still counts from 0.
HeadlessRuntime::Options startingAfter(double ms) {
    HeadlessRuntime::Options o;
    o.wallClockStart = START + ms;
    return o;
}

// Puts a folder first on PATH for one test.
class PathFirst {
public:
    // The old value is copied before setenv replaces it, and the destructor puts it back even when
    // an assertion leaves the test early.
    explicit PathFirst(const std::filesystem::path& dir) : m_old(getenv("PATH") ? getenv("PATH") : "") {
        setenv("PATH", (dir.string() + ":" + m_old).c_str(), 1);
    }
    ~PathFirst() { setenv("PATH", m_old.c_str(), 1); }

private:
    std::string m_old;
};

}  // namespace

TEST(LocalNotifications, ScheduledOnesSurviveARestartAndAreDeliveredOnTheFirstFrameAtTheirTime) {
    morvi::testsupport::TemporaryFolder folder{"morvi-notifications"};
    {
        HeadlessRuntime rt;
        LocalNotifications notifications(rt, folder.path());
        notifications.schedule(notice(3, 10000));
        notifications.schedule(notice(1, 1000));
        notifications.schedule(notice(2, 5000));
        notifications.schedule(notice(2, 60000));  // the same id replaces
        // Listed by due time and not by the order of the calls: 1 at 1000, 3 at 10000, and 2 last,
        // because its second schedule moved it from 5000 to 60000.
        EXPECT_EQ(ids(notifications.scheduled()), (std::vector<std::int32_t>{1, 3, 2}));
    }
    // A second start whose wall clock begins at START again, so a due time of 1000 is reached when
    // the timer shows 1000.
    HeadlessRuntime rt;
    LocalNotifications notifications(rt, folder.path());
    ASSERT_EQ(notifications.scheduled().size(), 3u);
    EXPECT_EQ(notifications.scheduled()[0], notice(1, 1000));  // every field kept
    EXPECT_EQ(notifications.scheduled()[2], notice(2, 60000));

    std::vector<std::pair<std::int32_t, std::int64_t>> heard;
    notifications.delivered.add([&](const LocalNotification& n) { heard.emplace_back(n.id, rt.getTimer()); });
    while (rt.getTimer() < 975) rt.step();
    // At 975, one frame of 25 ms before the due time, nothing has come yet.
    EXPECT_TRUE(heard.empty());
    rt.step();  // 1000
    EXPECT_EQ(heard, (std::vector<std::pair<std::int32_t, std::int64_t>>{{1, 1000}}));
    while (rt.getTimer() < 10000) rt.step();
    EXPECT_EQ(ids(notifications.deliveredList()), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(notifications.deliveredList()[1].data["type"], Value(3));
    EXPECT_EQ(ids(notifications.scheduled()), (std::vector<std::int32_t>{2}));

    // What was delivered is gone from the store too.
    HeadlessRuntime later;
    // The second instance is still alive here, so the store must have been written at the delivery
    // and not when the object ends.
    LocalNotifications reloaded(later, folder.path());
    EXPECT_EQ(ids(reloaded.scheduled()), (std::vector<std::int32_t>{2}));
}

TEST(LocalNotifications, CancelledOnesAreNeverDeliveredAndStayCancelledAfterARestart) {
    morvi::testsupport::TemporaryFolder folder{"morvi-notifications"};
    {
        HeadlessRuntime rt;
        LocalNotifications notifications(rt, folder.path());
        notifications.schedule(notice(1, 100));
        notifications.schedule(notice(2, 100));
        notifications.schedule(notice(3, 100));
        // The first cancel finds the notification; a second one for the same id, or one for an id
        // that was not scheduled, reports false and changes nothing.
        EXPECT_TRUE(notifications.cancel(2));
        EXPECT_FALSE(notifications.cancel(2));
        EXPECT_FALSE(notifications.cancel(99));
    }
    {
        HeadlessRuntime rt;
        LocalNotifications notifications(rt, folder.path());
        EXPECT_EQ(ids(notifications.scheduled()), (std::vector<std::int32_t>{1, 3}));
        notifications.cancelAll();
        // Ten frames are 250 ms, well past the due time of 100.
        rt.step(10);
        EXPECT_TRUE(notifications.deliveredList().empty());
    }
    // The third start shows that cancelAll reached the disk too.
    HeadlessRuntime rt;
    LocalNotifications notifications(rt, folder.path());
    EXPECT_TRUE(notifications.scheduled().empty());
}

TEST(LocalNotifications, OnesMissedWhileNotRunningComeOnceAtTheNextStartAndRepeatsMoveOnPastNow) {
    morvi::testsupport::TemporaryFolder folder{"morvi-notifications"};
    {
        HeadlessRuntime rt;
        LocalNotifications notifications(rt, folder.path());
        notifications.schedule(notice(1, 1000));
        notifications.schedule(notice(2, 1000, 60000));  // every minute
    }
    // Started again 10 minutes and 30 seconds later.
    HeadlessRuntime rt(startingAfter(630000));
    LocalNotifications notifications(rt, folder.path());
    // One frame is enough for everything overdue. The repeating one missed eleven times, from 1000
    // to 601000, yet it is delivered once.
    rt.step();
    EXPECT_EQ(ids(notifications.deliveredList()), (std::vector<std::int32_t>{1, 2}));
    ASSERT_EQ(notifications.scheduled().size(), 1u);
    // The next time stays on its own grid of 1000 plus whole minutes: 601000 has passed at 630000,
    // so 661000 is next. Counting a minute from now would give a different time.
    EXPECT_EQ(notifications.scheduled()[0].fireTime, START + 661000);
    // 31 seconds more bring the clock just past 661000, so the repeat comes a second time and
    // moves on by one minute.
    rt.step(40 * 31);
    EXPECT_EQ(ids(notifications.deliveredList()), (std::vector<std::int32_t>{1, 2, 2}));
    EXPECT_EQ(notifications.scheduled()[0].fireTime, START + 721000);
}

TEST(LocalNotifications, DamagedRecordsInTheStoreAreDroppedAndBadTimesAreRefused) {
    morvi::testsupport::TemporaryFolder folder{"morvi-notifications"};
    {
        // Writes the store directly, past schedule and its checks. Of the four entries one is
        // whole, one lacks its time, one has a text for an id and one is not a map at all. Repeat
        // and data are left out of the whole one, which does not make it damaged.
        LocalStore store(LocalNotifications::STORE_NAME, folder.path());
        Value good = Value::map();
        good["id"] = 7;
        good["title"] = "t";
        good["text"] = "x";
        good["fireTime"] = START + 50;
        Value noTime = good;
        noTime["id"] = 8;
        noTime.erase("fireTime");
        Value textId = good;
        textId["id"] = "9";
        store.setValue(LocalNotifications::SCHEDULED, Value(Value::List{good, noTime, textId, Value("junk")}));
        // The records must be on disk before the notifications below read them.
        ASSERT_TRUE(store.flush());
    }
    HeadlessRuntime rt;
    LocalNotifications notifications(rt, folder.path());
    EXPECT_EQ(ids(notifications.scheduled()), (std::vector<std::int32_t>{7}));

    LocalNotification bad = notice(1, 0);
    // A due time that is no number could not be compared with the clock.
    bad.fireTime = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(notifications.schedule(bad), IllegalOperationError);
    bad = notice(1, 0, -1);
    EXPECT_THROW(notifications.schedule(bad), IllegalOperationError);
    // A refused call leaves the list as it was.
    EXPECT_EQ(ids(notifications.scheduled()), (std::vector<std::int32_t>{7}));
}

TEST(LocalNotifications, OnTheDesktopNotifySendGetsTitleAndTextAsPlainArguments) {
    morvi::testsupport::TemporaryFolder folder{"morvi-notifications"};
    const std::filesystem::path bin = folder.path() / "bin";
    std::filesystem::create_directories(bin);
    {
        std::ofstream script(bin / LocalNotifications::NOTIFIER);
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.tmp\"\n"
               << "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n";
    }
    // Without the right to execute it the file would not be run as a program.
    std::filesystem::permissions(bin / LocalNotifications::NOTIFIER, std::filesystem::perms::owner_all);
    PathFirst path(bin);

    HeadlessRuntime rt;
    LocalNotifications notifications(rt, folder.path());
    notifications.showOnDesktop(true);
    LocalNotification n = notice(1, 0);
    // The leading dash would be taken for an option and the rest for shell commands if the title
    // went through a shell or lacked the "--" in front. Both texts must arrive unchanged.
    n.title = "-h $(touch pwned); `id`";
    n.text = "a 'quoted' \"text\" | cat";
    notifications.schedule(n);
    rt.step();
    ASSERT_EQ(notifications.deliveredList().size(), 1u);

    const std::filesystem::path args = bin / "args.txt";
    // The notifier is a process of its own and may finish after step returns, so the test waits
    // for its file, up to 500 times 10 ms.
    for (int i = 0; i < 500 && !std::filesystem::exists(args); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(morvi::testsupport::readText(args),
              "--app-name=MORVI\n--\n-h $(touch pwned); `id`\na 'quoted' \"text\" | cat\n");
    // The title's command would have left this file, either beside the script or in the directory
    // the test runs in.
    EXPECT_FALSE(std::filesystem::exists(bin / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(LocalNotifications, WithoutNotifySendTheDeliveryIsStillRecorded) {
    morvi::testsupport::TemporaryFolder folder{"morvi-notifications"};
    const std::string old = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", folder.path().c_str(), 1);  // holds no notifier
    HeadlessRuntime rt;
    LocalNotifications notifications(rt, folder.path());
    notifications.showOnDesktop(true);
    notifications.schedule(notice(1, 0));
    notifications.schedule(notice(2, 25));
    // Two frames bring the clock to 50 ms, past both due times.
    rt.step(2);
    // Restored ahead of the check, so the short PATH does not outlive this test.
    setenv("PATH", old.c_str(), 1);
    EXPECT_EQ(ids(notifications.deliveredList()), (std::vector<std::int32_t>{1, 2}));
}
