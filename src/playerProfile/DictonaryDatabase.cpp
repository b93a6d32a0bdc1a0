/*
 * Reads and writes go straight to the map behind m_data, which the constructor and _setSaveDada
 * both pass through sectionOrNew, so it is never null and always a map. Lists have no form of
 * their own: _newsPushID splits the stored text, appends and writes the joined text back through
 * _addAttribute.
 */
#include "playerProfile/DictonaryDatabase.h"

#include <utility>

#include "platform/data/IllegalOperationError.h"

namespace morvi::playerProfile {

using platform::Value;

namespace {

std::shared_ptr<Value> sectionOrNew(std::shared_ptr<Value> data) {
    if (!data) return std::make_shared<Value>(Value::map());
    // Thrown before m_data is assigned, so a refused _setSaveDada leaves the old section in use.
    if (!data->isMap()) throw platform::IllegalOperationError("A profile section must be a map");
    return data;
}

// Empty parts are kept: "a,,b" gives three elements and "a," gives two. The empty text gives none
// rather than one empty element.
std::vector<std::string> splitList(const std::string& joined) {
    std::vector<std::string> out;
    if (joined.empty()) return out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = joined.find(',', from);
        if (comma == std::string::npos) {
            out.push_back(joined.substr(from));
            return out;
        }
        out.push_back(joined.substr(from, comma - from));
        from = comma + 1;
    }
}

}  // namespace

DictonaryDatabase::DictonaryDatabase(std::shared_ptr<Value> data) : m_data(sectionOrNew(std::move(data))) {}

void DictonaryDatabase::_removeAttribute(std::string_view id, std::string_view attribute) {
    auto& entries = m_data->entries();
    auto it = entries.find(id);
    if (it == entries.end() || !it->second.isMap()) return;
    it->second.erase(attribute);
}

void DictonaryDatabase::_removeId(std::string_view id) { m_data->erase(id); }

void DictonaryDatabase::_addObject(std::string_view id, Value object) { (*m_data)[id] = std::move(object); }

// A change made through the pointer lands in the shared map; the pointer must not be used after
// its id is removed.
Value* DictonaryDatabase::_getObject(std::string_view id) {
    auto& entries = m_data->entries();
    auto it = entries.find(id);
    return it != entries.end() ? &it->second : nullptr;
}

const Value* DictonaryDatabase::_getObject(std::string_view id) const {
    // A const method still sees *m_data as non-const through the shared_ptr, so as_const is what
    // picks the const entries().
    const auto& entries = std::as_const(*m_data).entries();
    auto it = entries.find(id);
    return it != entries.end() ? &it->second : nullptr;
}

void DictonaryDatabase::_addAttribute(std::string_view id, std::string_view attribute, std::string_view text) {
    Value& record = (*m_data)[id];
    // Whatever stood under the id, a whole object that is no map included, is lost here.
    if (!record.isMap()) record = Value::map();
    record[attribute] = Value(text);
}

// Pushing "12" onto "7,9" stores "7,9,12". The comma is the separator, so an element must not
// contain one.
void DictonaryDatabase::_newsPushID(std::string_view listId, std::string_view text) {
    std::vector<std::string> list = _arrayGetClone(listId);
    list.emplace_back(text);
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) joined += ',';
        joined += list[i];
    }
    _addAttribute(listId, listId, joined);
}

std::vector<std::string> DictonaryDatabase::_arrayGetClone(std::string_view listId) const {
    return splitList(_getAtributteValue(listId, listId).asText());
}

// Later changes go to the new map; other holders of the old one keep it as it was.
void DictonaryDatabase::_setSaveDada(std::shared_ptr<Value> data) { m_data = sectionOrNew(std::move(data)); }

std::vector<std::string> DictonaryDatabase::_getAllIDs() const {
    std::vector<std::string> ids;
    const auto& entries = std::as_const(*m_data).entries();
    ids.reserve(entries.size());
    for (const auto& entry : entries) ids.push_back(entry.first);
    return ids;
}

Value DictonaryDatabase::_getAtributteValue(std::string_view id, std::string_view attribute) const {
    const Value* record = _getObject(id);
    if (!record || !record->isMap() || !record->has(attribute)) return Value();
    return (*record)[attribute];
}

}  // namespace morvi::playerProfile
