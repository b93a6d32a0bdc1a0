#pragma once
// Ids marked during one run, each with an optional value; never stored.

#include <map>
#include <string>
#include <string_view>

#include "platform/data/Value.h"

namespace morvi::playerProfile {

class PlayerSession {
public:
    // Marks the id present, with no value.
    void _setExist(std::string_view id);
    // Does nothing for an absent id.
    void _removetExist(std::string_view id);
    bool _getExist(std::string_view id) const;
    // Marks the id present with the value; a null value still marks it.
    void _setValue(std::string_view id, platform::Value value);

private:
    // The id's value; null for an absent id or one without a value.
    const platform::Value& _getValue(std::string_view id) const;

    std::map<std::string, platform::Value, std::less<>> m_ids;
};

}  // namespace morvi::playerProfile
