#include "utils/analytics/TelvarIdStore.h"

#include "platform/runtime/UniqueId.h"

namespace morvi::utils {

namespace {

// The form UniqueId::create gives: 8-4-4-4-12 capital hex digits.
bool madeByUs(const platform::Value& stored) {
    if (!stored.isText()) return false;
    const std::string& id = stored.asText();
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

}  // namespace

TelvarIdStore::TelvarIdStore(platform::Runtime& runtime, const std::filesystem::path& folder)
    : m_runtime(runtime), m_store(STORE_NAME, folder) {
    // An id kept by an earlier build without a backup gets one now (one read
    // back from its backup the store has written again itself).
    std::error_code ec;
    if (madeByUs(m_store.value(USER_ID)) && !std::filesystem::exists(m_store.file().string() + ".bak", ec))
        m_store.flush();
}

std::optional<std::string> TelvarIdStore::_getUserID() {
    const platform::Value& stored = m_store.value(USER_ID);
    if (madeByUs(stored)) m_userID = stored.asText();
    return m_userID;
}

bool TelvarIdStore::_hasUserID() { return _getUserID().has_value(); }

void TelvarIdStore::_createUserID() {
    m_userID = platform::UniqueId::create(m_runtime);
    m_store.setValue(USER_ID, *m_userID);
    m_store.flush();
}

}  // namespace morvi::utils
