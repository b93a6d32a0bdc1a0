#pragma once
// Dynamic plain data as the game passes it around: null, bool, number, text,
// list and map. Copies are deep. Truthiness follows the game's rules: null,
// false, 0, NaN and the empty text are false; everything else is true.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace morvi::platform {

class Value {
public:
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;
    enum class Type { Null, Bool, Number, Text, List, Map };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : m_data(b) {}
    Value(int n) : m_data(static_cast<double>(n)) {}
    Value(unsigned n) : m_data(static_cast<double>(n)) {}
    Value(long n) : m_data(static_cast<double>(n)) {}
    Value(long long n) : m_data(static_cast<double>(n)) {}
    Value(unsigned long n) : m_data(static_cast<double>(n)) {}
    Value(unsigned long long n) : m_data(static_cast<double>(n)) {}
    Value(double n) : m_data(n) {}
    Value(const char* s) : m_data(std::string(s)) {}
    Value(std::string s) : m_data(std::move(s)) {}
    Value(std::string_view s) : m_data(std::string(s)) {}
    Value(List l) : m_data(std::move(l)) {}
    Value(Map m) : m_data(std::move(m)) {}

    static Value list() { return Value(List{}); }
    static Value map() { return Value(Map{}); }

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isText() const { return type() == Type::Text; }
    bool isList() const { return type() == Type::List; }
    bool isMap() const { return type() == Type::Map; }
    // A finite number without fraction.
    bool isInteger() const;

    bool truthy() const;
    explicit operator bool() const { return truthy(); }

    // Readers with a fallback for any other type.
    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0) const;
    // The number cut toward zero and wrapped into 32 bits; fallback for non-numbers.
    std::int32_t asInt(std::int32_t fallback = 0) const;
    const std::string& asText() const;  // empty text for non-texts
    std::string asText(std::string_view fallback) const;

    // List and map access; the const readers give a shared null where the item is missing.
    const List& items() const;
    List& items();  // makes this a list if it is not one
    const Map& entries() const;
    Map& entries();  // makes this a map if it is not one
    const Value& operator[](std::size_t i) const;
    const Value& operator[](std::string_view key) const;
    Value& operator[](std::string_view key);  // makes this a map and inserts null if missing
    bool has(std::string_view key) const;
    bool erase(std::string_view key);
    void push(Value v);
    std::size_t size() const;  // items of a list, entries of a map, 0 otherwise

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, bool, double, std::string, List, Map> m_data;
};

}  // namespace morvi::platform
