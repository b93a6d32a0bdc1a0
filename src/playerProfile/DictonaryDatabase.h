#pragma once
// One section of the player profile: a map from text id to a record (a map
// of attribute texts) or to a whole object. The map is shared with the local
// store that keeps the section, so every change here is part of the store's
// data at once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Value.h"

namespace morvi::playerProfile {

class DictonaryDatabase {
public:
    // Wraps the given map without copying it; a null handle gets a new empty map.
    explicit DictonaryDatabase(std::shared_ptr<platform::Value> data = nullptr);

    // Does nothing when the record is missing.
    void _removeAttribute(std::string_view id, std::string_view attribute);
    void _removeId(std::string_view id);
    // Replaces whatever was under the id.
    void _addObject(std::string_view id, platform::Value object);
    // The stored value itself; null when the id is missing.
    platform::Value* _getObject(std::string_view id);
    const platform::Value* _getObject(std::string_view id) const;
    // Creates the record when missing; an id holding anything but a record gets a new one.
    void _addAttribute(std::string_view id, std::string_view attribute, std::string_view text);
    // Appends to the comma-joined list kept as attribute `listId` of record `listId`.
    void _newsPushID(std::string_view listId, std::string_view text);
    // The list's elements as a new list; empty for a missing list or the empty text.
    std::vector<std::string> _arrayGetClone(std::string_view listId) const;
    // The backing map itself: the object to hand to a store.
    const std::shared_ptr<platform::Value>& _getSaveDada() const { return m_data; }
    // A null handle gets a new empty map.
    void _setSaveDada(std::shared_ptr<platform::Value> data);
    std::vector<std::string> _getAllIDs() const;
    // The stored attribute as it was stored (a text unless someone stored
    // otherwise); null when the record or the attribute is missing.
    platform::Value _getAtributteValue(std::string_view id, std::string_view attribute) const;

private:
    std::shared_ptr<platform::Value> m_data;
};

}  // namespace morvi::playerProfile
