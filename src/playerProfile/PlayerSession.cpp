/*
 * Keeps ids in one map where presence is the mark and the value is an extra, so marking an id
 * alone is storing a null value; doing so again drops an earlier value.
 */
#include "playerProfile/PlayerSession.h"

#include <utility>

namespace morvi::playerProfile {

void PlayerSession::_setExist(std::string_view id) { _setValue(id, platform::Value()); }

void PlayerSession::_removetExist(std::string_view id) {
    auto it = m_ids.find(id);
    if (it != m_ids.end()) m_ids.erase(it);
}

bool PlayerSession::_getExist(std::string_view id) const { return m_ids.find(id) != m_ids.end(); }

void PlayerSession::_setValue(std::string_view id, platform::Value value) {
    m_ids.insert_or_assign(std::string(id), std::move(value));
}

const platform::Value& PlayerSession::_getValue(std::string_view id) const {
    // Lives for the whole run, so a reference to it stays valid and an absent id can be answered
    // without adding it to the map.
    static const platform::Value kNone;
    auto it = m_ids.find(id);
    return it != m_ids.end() ? it->second : kNone;
}

}  // namespace morvi::playerProfile
