/*
 * Turns each analytics call into one JSON line, appends it to the local file and may pass it on to
 * a transport. The public methods only choose the service, the call name and the parameters;
 * o_write() does the rest for all of them, so a change to the line's format belongs there.
 */
#include "platform/services/Analytics.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/debug/debugLog.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/storage/StoreJson.h"

namespace morvi::platform {

Analytics::Analytics(const Runtime& runtime, std::filesystem::path folder)
    : m_runtime(runtime), m_file(std::move(folder) / FILE_NAME) {}

void Analytics::start(const std::string& version, const std::string&, bool visits) {
    Value options = Value::map();
    options["visits"] = visits;
    o_write("analytics", "start", Value(version), options);
}

void Analytics::track(const std::string& event, const Value& properties) {
    o_write("analytics", "track", Value(event), properties);
}

// There is no name to record here, so a null Value stands in its place.
void Analytics::updateUser(const Value& properties) { o_write("analytics", "updateUser", Value(), properties); }

void Analytics::identify(const std::string& userId, const Value& properties) {
    o_write("analytics", "identify", Value(userId), properties);
}

void Analytics::setTrackingId(const std::string& trackingId) {
    o_write("web", "setTrackingId", Value(trackingId), Value());
}

void Analytics::trackScreenView(const std::string& screen) { o_write("web", "screenView", Value(screen), Value()); }

void Analytics::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                           double value) {
    Value properties = Value::map();
    properties["category"] = category;
    properties["action"] = action;
    properties["label"] = label;
    properties["value"] = value;
    o_write("web", "event", Value(), properties);
}

void Analytics::o_write(const char* service, const char* call, const Value& name, const Value& properties) {
    // Wall-clock time cut to a whole number.
    const Value time(std::floor(m_runtime.wallClock()));
    const Value serviceValue(service);
    const Value callValue(call);
    // A null name or property set goes in as a null pointer instead of a pointer to a null Value.
    const std::optional<std::string> line = StoreJson::writeObject({{"time", &time},
                                                                    {"service", &serviceValue},
                                                                    {"call", &callValue},
                                                                    {"name", name.isNull() ? nullptr : &name},
                                                                    {"properties", properties.isNull() ? nullptr : &properties}});
    // A record that cannot be written as JSON reaches neither the file nor the transport.
    if (!line) return;

    std::error_code ec;
    // An error here is not examined; a missing folder shows up as a failed stream below.
    std::filesystem::create_directories(m_file.parent_path(), ec);
    std::ofstream out(m_file, std::ios::binary | std::ios::app);
    out << *line << '\n';
    // Flushed before the check, so that a failure of the buffered write is seen too. It is logged
    // once per object, not for every call.
    out.flush();
    if (!out && !m_reportedFailure) {
        m_reportedFailure = true;
        debugLog("analytics", "cannot write %s", m_file.string().c_str());
    }

    // The setting is read on each call, and the line is handed over even when the file could not
    // be written.
    const std::string address = Settings::global().text(ADDRESS_SETTING);
    if (!address.empty() && m_transport) m_transport(address, *line);
}

}  // namespace morvi::platform
