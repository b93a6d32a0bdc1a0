/*
 * Turns bytes into a Value and back as JSON, under shared limits on size, depth and number of
 * values. Reading lets the library's event parser drive a Builder, which hangs each value into the
 * tree under the innermost open container; any event that returns false ends the parse. Writing
 * walks the tree recursively and appends to one string. Both sides count values and nesting alike,
 * so text the Writer hands out is not refused by parse for passing a limit. Failure in either
 * direction gives an empty optional, never a partial result.
 */
#include "platform/storage/StoreJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>

#include <nlohmann/json.hpp>

namespace morvi::platform {

namespace {

using json = nlohmann::json;

// Builds the Value straight from the parser's events: no second tree, and the
// depth and count limits stop a hostile file before it costs memory or stack.
class Builder {
public:
    bool null() { return put(Value()); }
    bool boolean(bool b) { return put(Value(b)); }
    // Numbers are kept as doubles, so integers beyond 2^53 may round: 9007199254740993 becomes
    // 9007199254740992.
    bool number_integer(json::number_integer_t n) { return put(Value(static_cast<double>(n))); }
    bool number_unsigned(json::number_unsigned_t n) { return put(Value(static_cast<double>(n))); }
    bool number_float(json::number_float_t d, const json::string_t&) { return put(Value(d)); }
    bool string(json::string_t& s) { return put(Value(std::move(s))); }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Value::map()); }
    // One pending key is enough: the value or container that follows uses it up in place before
    // another key can arrive.
    bool key(json::string_t& k) {
        m_key = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Value::list()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    // Leaves the builder empty, so it is called once, after a successful parse.
    Value take() { return std::move(m_root); }

private:
    // Adds a value under the innermost open container, or as the root when none is open, and
    // returns where it now lives. Containers count towards the limit as well: [1,2] is three
    // values. Null means the limit was passed.
    Value* place(Value v) {
        if (++m_count > StoreJson::kMaxValues) return nullptr;
        if (m_open.empty()) {
            m_root = std::move(v);
            return &m_root;
        }
        Value& parent = *m_open.back();
        if (parent.isList()) {
            parent.items().push_back(std::move(v));
            return &parent.items().back();
        }
        // A repeated key keeps its last value.
        auto& entries = parent.entries();
        return &entries.insert_or_assign(std::move(m_key), std::move(v)).first->second;
    }
    bool put(Value v) { return place(std::move(v)) != nullptr; }
    bool open(Value container) {
        // Tested before the push, so at most kMaxDepth containers are open at once.
        if (m_open.size() >= StoreJson::kMaxDepth) return false;
        Value* at = place(std::move(container));
        if (!at) return false;
        // Safe to keep: a parent grows only after this child has closed.
        m_open.push_back(at);
        return true;
    }
    bool close() {
        m_open.pop_back();
        return true;
    }

    Value m_root;
    // From the root to the innermost container; the pointers lead into m_root, which stays in
    // place while parsing.
    std::vector<Value*> m_open;
    std::string m_key;
    std::size_t m_count = 0;
};

// Length of the well-formed UTF-8 sequence at s[i], 0 when there is none.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    // Past the end it gives 0x100, which lies outside the ranges tested below, so a sequence cut
    // short fails without separate length checks.
    const auto byte = [&](std::size_t k) -> unsigned { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0x100u; };
    const auto in = [](unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
    const unsigned b0 = byte(i);
    if (b0 < 0x80) return 1;
    // Starts at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms of ASCII.
    if (in(b0, 0xC2, 0xDF)) return in(byte(i + 1), 0x80, 0xBF) ? 2 : 0;
    if (in(b0, 0xE0, 0xEF)) {
        // The second byte is narrowed after 0xE0 to shut out overlong forms, and after 0xED to
        // shut out surrogates: E2 82 AC gives 3, ED A0 80 gives 0.
        const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = b0 == 0xED ? 0x9F : 0xBF;
        return in(byte(i + 1), lo, hi) && in(byte(i + 2), 0x80, 0xBF) ? 3 : 0;
    }
    if (in(b0, 0xF0, 0xF4)) {
        // After 0xF0 overlong forms are shut out, and after 0xF4 code points above U+10FFFF.
        const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = b0 == 0xF4 ? 0x8F : 0xBF;
        return in(byte(i + 1), lo, hi) && in(byte(i + 2), 0x80, 0xBF) && in(byte(i + 3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Serves one document: the text and the count run on from call to call. After a false the text is
// incomplete and must be dropped.
class Writer {
public:
    bool value(const Value& v, std::size_t depth) {
        // Checking the size at each value stops a large tree early; one long text can still pass
        // the limit, which result checks at the end.
        if (++m_count > StoreJson::kMaxValues || m_out.size() > StoreJson::kMaxBytes) return false;
        switch (v.type()) {
            case Value::Type::Null: m_out += "null"; return true;
            case Value::Type::Bool: m_out += v.asBool() ? "true" : "false"; return true;
            case Value::Type::Number: number(v.asNumber()); return true;
            case Value::Type::Text: text(v.asText()); return true;
            case Value::Type::List: {
                // Only containers are held to the depth, as in Builder: with the root at 1, a
                // plain value may sit one level below the deepest container.
                if (depth > StoreJson::kMaxDepth) return false;
                m_out += '[';
                bool first = true;
                for (const Value& item : v.items()) {
                    if (!first) m_out += ',';
                    first = false;
                    if (!value(item, depth + 1)) return false;
                }
                m_out += ']';
                return true;
            }
            case Value::Type::Map: {
                if (depth > StoreJson::kMaxDepth) return false;
                m_out += '{';
                bool first = true;
                for (const auto& [key, item] : v.entries()) {
                    if (!first) m_out += ',';
                    first = false;
                    text(key);
                    m_out += ':';
                    if (!value(item, depth + 1)) return false;
                }
                m_out += '}';
                return true;
            }
        }
        return false;
    }

    // Writes a root object from borrowed values, so the caller need not copy them into a map
    // first. A null pointer is left out together with its key and comma.
    bool object(const std::vector<std::pair<std::string_view, const Value*>>& members) {
        ++m_count;
        m_out += '{';
        bool first = true;
        for (const auto& [key, item] : members) {
            if (!item) continue;
            if (!first) m_out += ',';
            first = false;
            text(key);
            m_out += ':';
            // The object itself is depth 1, so its members start at 2.
            if (!value(*item, 2)) return false;
        }
        m_out += '}';
        return true;
    }

    std::optional<std::string> result() {
        if (m_out.size() > StoreJson::kMaxBytes) return std::nullopt;
        return std::move(m_out);
    }

private:
    void number(double d) {
        // JSON has no form for NaN or infinity; such a number reads back as null.
        if (!std::isfinite(d)) {
            m_out += "null";
            return;
        }
        // "-0" would read back as the integer 0.
        if (d == 0 && std::signbit(d)) {
            m_out += "-0.0";
            return;
        }
        // The shortest form of a double takes at most 24 characters, such as
        // -1.7976931348623157e+308, so the conversion cannot run out of room.
        char buf[32];
        // Shortest text that reads back as the same double.
        const auto r = std::to_chars(buf, buf + sizeof buf, d);
        m_out.append(buf, r.ptr);
    }

    void text(std::string_view s) {
        static constexpr char kHex[] = "0123456789abcdef";
        m_out += '"';
        for (std::size_t i = 0; i < s.size();) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c >= 0x80) {
                const std::size_t n = utf8Length(s, i);
                // Each bad byte becomes one U+FFFD, so 41 FF 42 is written as A, the replacement,
                // B. Left as it was, it would make the parser refuse the whole file.
                if (n == 0) {
                    m_out += "\xEF\xBF\xBD";
                    ++i;
                } else {
                    m_out.append(s.substr(i, n));
                    i += n;
                }
                continue;
            }
            switch (c) {
                case '"': m_out += "\\\""; break;
                case '\\': m_out += "\\\\"; break;
                case '\n': m_out += "\\n"; break;
                case '\r': m_out += "\\r"; break;
                case '\t': m_out += "\\t"; break;
                case '\b': m_out += "\\b"; break;
                case '\f': m_out += "\\f"; break;
                default:
                    if (c < 0x20) {
                        m_out += "\\u00";
                        m_out += kHex[c >> 4];
                        m_out += kHex[c & 0xF];
                    } else {
                        m_out += static_cast<char>(c);
                    }
            }
            ++i;
        }
        m_out += '"';
    }

    std::string m_out;
    std::size_t m_count = 0;
};

}  // namespace

std::optional<Value> StoreJson::parse(std::string_view bytes) {
    if (bytes.size() > kMaxBytes) return std::nullopt;
    // JSON never holds a raw NUL; the parser would take one as the end and ignore what follows.
    if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
    try {
        Builder builder;
        // The parser also refuses anything but white space after the value, so "{} x" fails.
        if (!json::sax_parse(bytes.begin(), bytes.end(), &builder)) return std::nullopt;
        return builder.take();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Takes a value of any type as the root, unlike writeObject, whose root is an object.
std::optional<std::string> StoreJson::write(const Value& value) {
    Writer w;
    if (!w.value(value, 1)) return std::nullopt;
    return w.result();
}

std::optional<std::string> StoreJson::writeObject(const std::vector<std::pair<std::string_view, const Value*>>& members) {
    Writer w;
    if (!w.object(members)) return std::nullopt;
    return w.result();
}

}  // namespace morvi::platform
