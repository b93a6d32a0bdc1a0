/*
 * Holds one variant and answers questions about it without throwing on a wrong type. The const
 * readers give a fallback or a shared empty object, so lookups can be chained through missing
 * items. The non-const items, entries and keyed access instead change the value into the type
 * asked for.
 */
#include "platform/data/Value.h"

#include <cmath>

#include "platform/data/IntCast.h"

namespace morvi::platform {

namespace {
// The const readers return references, so what they give for a missing item must outlive the call.
const Value kNull;
const std::string kEmptyText;
const Value::List kEmptyList;
const Value::Map kEmptyMap;
}  // namespace

bool Value::isInteger() const {
    // Infinity equals its own trunc, so it must be ruled out apart: 3.0 passes, 3.5 and infinity
    // do not.
    if (!isNumber()) return false;
    const double d = std::get<double>(m_data);
    return std::isfinite(d) && std::trunc(d) == d;
}

bool Value::truthy() const {
    // type() is the variant's index, so the enum and the variant's alternatives must keep the same
    // order.
    switch (type()) {
        case Type::Null: return false;
        case Type::Bool: return std::get<bool>(m_data);
        case Type::Number: {
            const double d = std::get<double>(m_data);
            return d != 0 && !std::isnan(d);
        }
        case Type::Text: return !std::get<std::string>(m_data).empty();
        case Type::List:
        case Type::Map: return true;
    }
    return false;
}

bool Value::asBool(bool fallback) const { return isBool() ? std::get<bool>(m_data) : fallback; }

double Value::asNumber(double fallback) const { return isNumber() ? std::get<double>(m_data) : fallback; }

std::int32_t Value::asInt(std::int32_t fallback) const {
    return isNumber() ? IntCast::toInt32(std::get<double>(m_data)) : fallback;
}

const std::string& Value::asText() const { return isText() ? std::get<std::string>(m_data) : kEmptyText; }

std::string Value::asText(std::string_view fallback) const {
    return isText() ? std::get<std::string>(m_data) : std::string(fallback);
}

const Value::List& Value::items() const { return isList() ? std::get<List>(m_data) : kEmptyList; }

Value::List& Value::items() {
    // Whatever was held before is lost here, so a text becomes an empty list.
    if (!isList()) m_data = List{};
    return std::get<List>(m_data);
}

const Value::Map& Value::entries() const { return isMap() ? std::get<Map>(m_data) : kEmptyMap; }

Value::Map& Value::entries() {
    if (!isMap()) m_data = Map{};
    return std::get<Map>(m_data);
}

const Value& Value::operator[](std::size_t i) const {
    const List& l = items();
    return i < l.size() ? l[i] : kNull;
}

const Value& Value::operator[](std::string_view key) const {
    const Map& m = entries();
    auto it = m.find(key);
    return it != m.end() ? it->second : kNull;
}

Value& Value::operator[](std::string_view key) {
    Map& m = entries();
    auto it = m.find(key);
    // The key is copied into a string only for an insertion; the lookup above compares the view
    // directly.
    if (it == m.end()) it = m.emplace(std::string(key), Value()).first;
    return it->second;
}

bool Value::has(std::string_view key) const {
    const Map& m = entries();
    return m.find(key) != m.end();
}

bool Value::erase(std::string_view key) {
    // Tested first because the non-const entries() would turn a non-map into an empty map.
    if (!isMap()) return false;
    Map& m = std::get<Map>(m_data);
    auto it = m.find(key);
    if (it == m.end()) return false;
    m.erase(it);
    return true;
}

void Value::push(Value v) { items().push_back(std::move(v)); }

std::size_t Value::size() const {
    if (isList()) return std::get<List>(m_data).size();
    if (isMap()) return std::get<Map>(m_data).size();
    return 0;
}

}  // namespace morvi::platform
