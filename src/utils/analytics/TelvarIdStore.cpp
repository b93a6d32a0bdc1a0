#include "utils/analytics/TelvarIdStore.h"

#include "platform/runtime/UniqueId.h"

namespace morvi::utils {

TelvarIdStore::TelvarIdStore(platform::Runtime& runtime, const std::filesystem::path& folder)
    : m_runtime(runtime), m_store(STORE_NAME, folder) {
    // An id read back from its backup is written again, and one kept by an
    // earlier build without a backup gets one now.
    std::error_code ec;
    const bool whole = std::filesystem::exists(m_store.file(), ec) &&
                       std::filesystem::exists(m_store.file().string() + ".bak", ec);
    if (m_store.value(USER_ID).isText() && !whole && m_store.flush()) m_store.flush();
}

std::optional<std::string> TelvarIdStore::_getUserID() {
    const platform::Value& stored = m_store.value(USER_ID);
    if (stored.isText()) m_userID = stored.asText();
    return m_userID;
}

bool TelvarIdStore::_hasUserID() { return _getUserID().has_value(); }

void TelvarIdStore::_createUserID() {
    m_userID = platform::UniqueId::create(m_runtime);
    m_store.setValue(USER_ID, *m_userID);
    // The second flush keeps the first file as the backup, as the game's stores have.
    if (m_store.flush()) m_store.flush();
}

}  // namespace morvi::utils
