#include "playerProfile/storage/QuillanStorage.h"

#include <memory>

namespace morvi::playerProfile {

QuillanStorage::QuillanStorage(std::string_view, platform::Runtime& runtime) : m_runtime(runtime) {}

// A timer still pending must not call into a destroyed object.
QuillanStorage::~QuillanStorage() {
    for (platform::TimerId id : m_timers) m_runtime.clearTimeout(id);
}

void QuillanStorage::_init() {
    auto id = std::make_shared<platform::TimerId>(0);
    *id = m_runtime.setTimeout(50, [this, id] {
        std::erase(m_timers, *id);
        m_signalInicialized.dispatch();
    });
    m_timers.push_back(*id);
}

}  // namespace morvi::playerProfile
