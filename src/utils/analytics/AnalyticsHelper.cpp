/*
 * Builds the analytics client and the user id store for one run, registers a new user if no id is
 * stored, then identifies the user and reports the start. All state is static, so _init has to
 * come before the other calls have any effect, and _dispose returns them to doing nothing. On
 * Android a due time is kept as well, which _RefreshGA compares with the runtime's timer to send
 * further screen views.
 */
#include "utils/analytics/AnalyticsHelper.h"

#include <cmath>
#include <exception>

#include "foundation/Constants.h"
#include "platform/runtime/Settings.h"
#include "platform/storage/LocalStore.h"
#include "utils/platform/Platform.h"

namespace morvi::utils {

namespace {

// The system's prefix and the version after it, as in "AND 4.4".
std::string platformPrefix(const platform::Runtime& runtime) { return runtime.device().os.substr(0, 3); }

std::string runtimeVersion(const platform::Runtime& runtime) {
    const std::string& os = runtime.device().os;
    // "AND 4.4" gives "4.4". A text of four characters or fewer gives an empty version, which also
    // keeps substr from throwing on a start past the end.
    return os.size() > 4 ? os.substr(4) : std::string();
}

}  // namespace

void AnalyticsHelper::_init(platform::Runtime& runtime, const std::string& version) {
    _init(runtime, version, platform::LocalStore::defaultFolder());
}

void AnalyticsHelper::_init(platform::Runtime& runtime, const std::string& version,
                            const std::filesystem::path& folder) {
    // Detection reads this runtime's device, whoever asks first.
    Platform::_setDevice(runtime.device());
    // Comes after the device is set, since platform detection is needed with tracking off too. The
    // client is not made then, and _StartApp and _RefreshGA test for that.
    if (!foundation::Constants::_TRACKING_ANALYTICS) return;
    m_runtime = &runtime;
    m_version = version;
    m_nextHeartbeat.reset();

    m_client = std::make_unique<platform::Analytics>(runtime, folder);
    m_client->start(version, platform::Settings::global().text(TOKEN_SETTING), true);

    m_idStore.reset(new TelvarIdStore(runtime, folder));
    if (!m_idStore->_hasUserID()) {
        // The id has to exist before the properties are built, because they take the user's name
        // from it.
        m_idStore->_createUserID();
        const platform::Value registration = o_registrationProperties(*m_idStore->_getUserID());
        m_client->track("created", registration);
        m_client->updateUser(registration);
    }

    platform::Value identify = platform::Value::map();
    identify["latest_version"] = version;
    identify["latest_system"] = platformPrefix(runtime);
    identify["latest_flash"] = runtimeVersion(runtime);
    m_client->identify(m_idStore->_getUserID().value_or(""), identify);
    m_client->track("StartEvent");

    if (Platform::_isAndroid()) {
        // An error skips the rest of the group; the heartbeat starts all the same.
        try {
            m_client->setTrackingId(platform::Settings::global().text(TRACKING_ID_SETTING));
            m_client->trackScreenView(SCREEN_VIEW);
            m_client->trackEvent("Category", "Action", "Lable", 0);
        } catch (const std::exception&) {
        }
        // The first beat is due one interval from now: a timer at 5000 gives 65000. On other
        // systems the value stays empty, which turns _RefreshGA off.
        m_nextHeartbeat = runtime.getTimer() + HEARTBEAT_MS;
    }
}

platform::Value AnalyticsHelper::o_registrationProperties(const std::string& userId) {
    const std::string prefix = platformPrefix(*m_runtime);
    platform::Value properties = platform::Value::map();
    // Whole seconds: 1800000000999 becomes 1800000000.
    properties["registration_date"] = std::floor(m_runtime->wallClock() / 1000.0);
    // The first group of the 8-4-4-4-12 id, up to its first dash.
    properties["first_name"] = userId.substr(0, 8);
    properties["company_name"] = m_version + " @ " + prefix;
    properties["registration_version"] = m_version;
    properties["registration_system"] = prefix;
    properties["registration_flash"] = runtimeVersion(*m_runtime);
    return properties;
}

void AnalyticsHelper::_StartApp() {
    if (foundation::Constants::_TRACKING_ANALYTICS && m_client) m_client->track("StartApp");
}

void AnalyticsHelper::_RefreshGA() {
    if (!m_client || !m_nextHeartbeat || !Platform::_isAndroid()) return;
    const std::int64_t now = m_runtime->getTimer();
    // The comparison is strict, so a beat due at 65000 is sent on the first call after that time,
    // not at it.
    if (!(*m_nextHeartbeat < now)) return;
    try {
        m_client->trackScreenView(SCREEN_VIEW);
    } catch (const std::exception&) {
    }
    // Counted from now and not from the missed due time, so a long pause yields one view instead
    // of a burst: due at 65000 but called at 200000, the next is due at 260000. It is set after a
    // failure too, or the send would be tried again on every frame.
    m_nextHeartbeat = now + HEARTBEAT_MS;
}

void AnalyticsHelper::_dispose() {
    m_client.reset();
    m_idStore.reset();
    m_nextHeartbeat.reset();
    m_runtime = nullptr;
    // The detection read the device of the runtime that goes with this game;
    // a later game in the same process detects its own.
    Platform::_reset();
}

}  // namespace morvi::utils
