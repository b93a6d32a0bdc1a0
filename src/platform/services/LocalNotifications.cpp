/*
 * Keeps a schedule of notifications, stores it and delivers what has come due. The constructor
 * loads the stored schedule before it connects to the frame event, which calls deliverDue().
 * Changes to the schedule go through o_save(), so the store follows the list in memory. A delivery
 * is recorded, shown on the desktop if that is enabled, and then dispatched to listeners. Desktop
 * notices run as child processes, whose ids are kept until they have been reaped.
 */
#include "platform/services/LocalNotifications.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "platform/data/IllegalOperationError.h"
#include "platform/runtime/Runtime.h"

extern char** environ;

namespace morvi::platform {

namespace {

Value toValue(const LocalNotification& n) {
    Value v = Value::map();
    v["id"] = n.id;
    v["title"] = n.title;
    v["text"] = n.text;
    v["fireTime"] = n.fireTime;
    v["repeat"] = n.repeatMs;
    v["data"] = n.data;
    return v;
}

// A damaged record is dropped rather than delivered half-read.
bool fromValue(const Value& v, LocalNotification& out) {
    if (!v.isMap() || !v["id"].isInteger() || !v["title"].isText() || !v["text"].isText() ||
        !v["fireTime"].isNumber() || !std::isfinite(v["fireTime"].asNumber()))
        return false;
    out.id = v["id"].asInt();
    out.title = v["title"].asText();
    out.text = v["text"].asText();
    out.fireTime = v["fireTime"].asNumber();
    // Unlike the fields above, a bad repeat does not reject the record: anything not finite and
    // positive becomes 0, which means once.
    const double repeat = v["repeat"].asNumber(0);
    out.repeatMs = std::isfinite(repeat) && repeat > 0 ? repeat : 0;
    out.data = v["data"];
    return true;
}

bool earlier(const LocalNotification& a, const LocalNotification& b) {
    // The id breaks ties, so notifications for the same moment have a fixed order.
    return a.fireTime != b.fireTime ? a.fireTime < b.fireTime : a.id < b.id;
}

}  // namespace

LocalNotifications::LocalNotifications(Runtime& runtime, std::filesystem::path folder)
    : m_runtime(runtime), m_store(STORE_NAME, std::move(folder)) {
    o_load();
    m_frameSlot = m_runtime.stage().enterFrame().connect([this] { deliverDue(); });
}

LocalNotifications::~LocalNotifications() {
    // Collects the notifiers that have ended, without waiting for those still running.
    o_reapNotifiers();
}

void LocalNotifications::schedule(const LocalNotification& notification) {
    // Both checks come before any change, so a throw leaves the schedule as it was. A NaN time
    // would also break the ordering that sorting relies on.
    if (!std::isfinite(notification.fireTime))
        throw IllegalOperationError("LocalNotifications: the notification time is not a number");
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(notification.repeatMs >= 0) || !std::isfinite(notification.repeatMs))
        throw IllegalOperationError("LocalNotifications: a negative repeat interval");
    // An id is held once: scheduling it again replaces the earlier notification.
    std::erase_if(m_scheduled, [&](const LocalNotification& n) { return n.id == notification.id; });
    m_scheduled.push_back(notification);
    o_save();
}

bool LocalNotifications::cancel(std::int32_t id) {
    const std::size_t removed =
        std::erase_if(m_scheduled, [&](const LocalNotification& n) { return n.id == id; });
    if (removed) o_save();
    return removed > 0;
}

void LocalNotifications::cancelAll() {
    m_scheduled.clear();
    o_save();
}

std::vector<LocalNotification> LocalNotifications::scheduled() const {
    std::vector<LocalNotification> sorted = m_scheduled;
    std::sort(sorted.begin(), sorted.end(), earlier);
    return sorted;
}

void LocalNotifications::deliverDue() {
    o_reapNotifiers();
    const double now = m_runtime.wallClock();
    // Copies, since the schedule is changed below and listeners may change it again during
    // delivery.
    std::vector<LocalNotification> due;
    for (LocalNotification& n : m_scheduled)
        if (n.fireTime <= now) due.push_back(n);
    // Leaves before o_save(), so frames with nothing due write nothing.
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), earlier);

    // The schedule is brought up to date and kept before anyone hears of a
    // delivery, so a listener that schedules or cancels works on the new state.
    std::erase_if(m_scheduled, [&](const LocalNotification& n) { return n.fireTime <= now && n.repeatMs <= 0; });
    // Moves a repeat to its first time after now: fireTime 1000, repeat 300 and now 1750 give (2 +
    // 1) * 300, so 1900. Several missed rounds thus lead to one delivery. The divisor is not 0, as
    // one-time entries that are due were erased just above.
    for (LocalNotification& n : m_scheduled)
        if (n.fireTime <= now) n.fireTime += (std::floor((now - n.fireTime) / n.repeatMs) + 1) * n.repeatMs;
    o_save();

    // A listener may destroy this object. The weak pointer then expires and the loop stops before
    // touching a member; the due list is local and survives.
    const std::weak_ptr<char> alive = m_life;
    for (const LocalNotification& n : due) {
        if (alive.expired()) return;
        m_delivered.push_back(n);
        if (m_desktop) o_showOnDesktop(n);
        delivered.dispatch(n);
    }
}

void LocalNotifications::o_load() {
    const Value& stored = m_store.value(SCHEDULED);
    for (const Value& item : stored.items()) {
        LocalNotification n;
        if (!fromValue(item, n)) continue;
        // Of stored records with the same id the last one wins, as in schedule().
        std::erase_if(m_scheduled, [&](const LocalNotification& other) { return other.id == n.id; });
        m_scheduled.push_back(std::move(n));
    }
}

void LocalNotifications::o_save() {
    Value list = Value::list();
    for (const LocalNotification& n : scheduled()) list.push(toValue(n));
    m_store.setValue(SCHEDULED, std::move(list));
    m_store.flush();
}

void LocalNotifications::o_showOnDesktop(const LocalNotification& notification) {
    if (m_notifierMissing) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets /dev/null for input, output and errors, so it neither reads from nor writes
    // to the game's own streams.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    // "--" ends the options, so a title that starts with '-' stays a title.
    std::string program = NOTIFIER, appName = "--app-name=MORVI", endOfOptions = "--";
    // Local copies, because argv needs writable character pointers; they must live until the spawn
    // call returns.
    std::string title = notification.title, text = notification.text;
    char* argv[] = {program.data(), appName.data(), endOfOptions.data(), title.data(), text.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, NOTIFIER, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // A started child is remembered for reaping. If the program is not found, later notifications
    // skip the attempt; other errors leave the next try open.
    if (error == 0)
        m_notifiers.push_back(pid);
    else if (error == ENOENT)
        m_notifierMissing = true;
}

void LocalNotifications::o_reapNotifiers() {
    std::erase_if(m_notifiers, [](pid_t pid) {
        int status = 0;
        // WNOHANG keeps this from blocking the frame. A result of 0 means the child still runs and
        // its id stays; ECHILD means there is no such child left to wait for.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

}  // namespace morvi::platform
