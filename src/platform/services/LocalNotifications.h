#pragma once
// Our stand-in for the device's local notifications. Scheduled notifications
// are kept in a store of their own, so they survive restarts, and delivered
// while the game runs, on the first frame at or after their time: recorded
// and signalled, and on a desktop also shown through notify-send (spawned
// with an argument vector, no shell; skipped silently when not installed).
// One missed while the game was not running is delivered at the next start;
// a repeating one then moves on to its next time after now.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/services/LocalNotification.h"
#include "platform/signals/Signal.h"
#include "platform/storage/LocalStore.h"

namespace morvi::platform {

class Runtime;

class LocalNotifications {
public:
    static constexpr const char* STORE_NAME = "localNotifications_v1.0";
    static constexpr const char* SCHEDULED = "scheduled";
    static constexpr const char* NOTIFIER = "notify-send";

    // Reads what the store keeps and checks for due ones on every frame of
    // the runtime, which must outlive this object.
    explicit LocalNotifications(Runtime& runtime, std::filesystem::path folder = LocalStore::defaultFolder());
    ~LocalNotifications();
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    // Replaces one of the same id. Raises IllegalOperationError for a time
    // that is not finite or a repeat below 0.
    void schedule(const LocalNotification& notification);
    // false when nothing was scheduled under the id.
    bool cancel(std::int32_t id);
    void cancelAll();

    // By fire time, then id.
    std::vector<LocalNotification> scheduled() const;
    // Every delivery of this run, in order.
    const std::vector<LocalNotification>& deliveredList() const { return m_delivered; }
    Signal<const LocalNotification&> delivered;

    // Off by default (headless); the desktop game turns it on.
    void showOnDesktop(bool on) { m_desktop = on; }
    // Delivers what is due now; the frame does it by itself.
    void deliverDue();

private:
    void o_load();
    void o_save();
    void o_showOnDesktop(const LocalNotification& notification);
    void o_reapNotifiers();

    Runtime& m_runtime;
    LocalStore m_store;
    std::vector<LocalNotification> m_scheduled;
    std::vector<LocalNotification> m_delivered;
    std::vector<pid_t> m_notifiers;
    bool m_desktop = false;
    bool m_notifierMissing = false;
    // A listener may destroy this object: later deliveries of that frame then stop.
    std::shared_ptr<char> m_life = std::make_shared<char>();
    Connection m_frameSlot;
};

}  // namespace morvi::platform
