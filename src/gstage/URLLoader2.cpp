/*
 * Keeps at most one load running, known by its id, with 0 for none. A new load, _dispose and the
 * destructor all cancel the running one, because its callbacks capture this. A finished load ends
 * in one dispatch, of the bytes or of the fault.
 */
#include "gstage/URLLoader2.h"

#include "platform/debug/debugLog.h"


namespace morvi::gstage {

URLLoader2::URLLoader2(platform::AssetLoader& files) : m_files(files) {}

URLLoader2::~URLLoader2() { o_cancel(); }

void URLLoader2::_load(const std::string& path) {
    o_cancel();
    m_path = path;
    // The callbacks dispatch last: a listener may destroy this loader.
    m_load = m_files.load(
        path,
        [this](std::vector<std::uint8_t> bytes) {
            // Cleared before the dispatch, so that a listener calling _load does not cancel an id
            // that is already finished.
            m_load = 0;
            m_loaded.dispatch(bytes);
        },
        [this](const std::string& reason) {
            m_load = 0;
            platform::debugLog("loading", "cannot load %s: %s", m_path.c_str(), reason.c_str());
            m_fault.dispatch();
        });
}

void URLLoader2::_dispose() {
    m_loaded.removeAll();
    m_fault.removeAll();
    o_cancel();
}

void URLLoader2::o_cancel() {
    if (m_load != 0) m_files.cancel(m_load);
    m_load = 0;
}

}  // namespace morvi::gstage
