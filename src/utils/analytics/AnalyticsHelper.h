#pragma once
// Reports the game's starts: to the analytics service on every start (the
// first one with a new user id), and on Android to the web-analytics service,
// one screen view at start and then one every 60 s while the game runs.
// Nothing is read back and nothing waits on either service.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/services/Analytics.h"
#include "utils/analytics/TelvarIdStore.h"

namespace morvi::utils {

class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    // Settings of the build: the project token (a 36-character UUID text) and
    // the web-analytics tracking id ("XX-1234567-1").
    static constexpr const char* TOKEN_SETTING = "analyticsToken";
    static constexpr const char* TRACKING_ID_SETTING = "webAnalyticsTrackingId";
    static constexpr std::int64_t HEARTBEAT_MS = 60000;
    static inline const std::string SCREEN_VIEW = "Main Menu Screen";

    // Once per start, before the game's own stores open. The runtime stands
    // for the stage (which the services do not use) and gives the clocks and
    // the version text; it must outlive the run, and its device is the one
    // the platform detection reads. The user id's store and the event file
    // lie in the data folder.
    static void _init(platform::Runtime& runtime, const std::string& version);
    static void _init(platform::Runtime& runtime, const std::string& version, const std::filesystem::path& folder);
    static void _StartApp();
    // The web-analytics heartbeat; cheap enough for every frame.
    static void _RefreshGA();

    // Drops the run's clients, as the end of the run does.
    static void _dispose();

private:
    static platform::Value o_registrationProperties(const std::string& userId);

    static inline platform::Runtime* m_runtime = nullptr;
    static inline std::unique_ptr<platform::Analytics> m_client;
    static inline std::unique_ptr<TelvarIdStore> m_idStore;
    static inline std::optional<std::int64_t> m_nextHeartbeat;
    static inline std::string m_version;
};

}  // namespace morvi::utils
