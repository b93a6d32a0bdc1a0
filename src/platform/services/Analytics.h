#pragma once
// Our stand-in for the two analytics services' client libraries: every call
// becomes one JSON line appended to analytics.jsonl in the data folder, with
// the wall-clock time, the service, the call, its name and its parameters.
// The project token is not written. When the address setting names
// an endpoint and a transport is installed, each line is also handed to it.
// Nothing is read back and a failing write is ignored.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/data/Value.h"
#include "platform/storage/LocalStore.h"

namespace morvi::platform {

class Runtime;

class Analytics {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    // Settings key of the endpoint; empty (the default): the local file only.
    static constexpr const char* ADDRESS_SETTING = "analyticsAddress";

    using Transport = std::function<void(const std::string& address, const std::string& line)>;

    // The runtime gives the wall clock and must outlive this object.
    explicit Analytics(const Runtime& runtime, std::filesystem::path folder = LocalStore::defaultFolder());

    // The analytics service.
    // The token is the service's; it never reaches the file.
    void start(const std::string& version, const std::string& token, bool visits);
    void track(const std::string& event, const Value& properties = Value::map());
    void updateUser(const Value& properties);
    void identify(const std::string& userId, const Value& properties);

    // The web-analytics service.
    void setTrackingId(const std::string& trackingId);
    void trackScreenView(const std::string& screen);
    void trackEvent(const std::string& category, const std::string& action, const std::string& label, double value);

    const std::filesystem::path& file() const { return m_file; }
    void setTransport(Transport transport) { m_transport = std::move(transport); }

private:
    void o_write(const char* service, const char* call, const Value& name, const Value& properties);

    const Runtime& m_runtime;
    std::filesystem::path m_file;
    Transport m_transport;
    bool m_reportedFailure = false;
};

}  // namespace morvi::platform
