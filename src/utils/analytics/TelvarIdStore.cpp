#include "utils/analytics/TelvarIdStore.h"

#include "platform/runtime/UniqueId.h"

namespace morvi::utils {

TelvarIdStore::TelvarIdStore(platform::Runtime& runtime, const std::filesystem::path& folder)
    : m_runtime(runtime), m_store(STORE_NAME, folder) {}

std::optional<std::string> TelvarIdStore::_getUserID() {
    const platform::Value& stored = m_store.value(USER_ID);
    if (stored.isText()) m_userID = stored.asText();
    return m_userID;
}

bool TelvarIdStore::_hasUserID() { return _getUserID().has_value(); }

void TelvarIdStore::_createUserID() {
    m_userID = platform::UniqueId::create(m_runtime);
    m_store.setValue(USER_ID, *m_userID);
    m_store.flush();
}

}  // namespace morvi::utils
