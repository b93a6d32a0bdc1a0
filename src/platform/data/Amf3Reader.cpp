/*
 * Decodes AMF3 values from a byte span, moving one cursor forward through big-endian primitives,
 * strings and nested values. The first failure sticks in m_ok: later reads return empty results,
 * so callers check the flag and not the value. need() guards the input left and charge() the
 * memory spent before anything is copied. readObject() dispatches on the marker and recurses
 * through arrays, objects and the readExternal() of registered classes. Strings, traits and
 * objects go into three tables that later references index, and the order of entry must match the
 * order in the stream.
 */
#include "platform/data/Amf3Reader.h"

#include <bit>
#include <cstdio>
#include <limits>

#include "platform/data/Amf3.h"

namespace morvi::platform {

namespace {
// What one decoded value costs against the limit, beyond its bytes: about a Value's size.
constexpr std::size_t NODE_COST = 32;

// A name from the input as it may stand in a one-line report: short, control bytes escaped.
std::string printable(std::string_view name) {
    constexpr std::size_t MAX_SHOWN = 80;
    std::string out;
    for (std::size_t i = 0; i < name.size() && i < MAX_SHOWN; ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Quotes and backslashes are escaped as well because the reports put the name in quotes:
        // a"b shows as a\x22b.
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    // The limit counts input bytes, so 80 control bytes still come out as 320 characters.
    if (name.size() > MAX_SHOWN) out += "...";
    return out;
}
}  // namespace

// Counts nesting; the outermost value starts fresh tables.
class Amf3Reader::Scope {
public:
    explicit Scope(Amf3Reader& reader) : m_reader(reader) {
        // The 64th nested value is read and the 65th fails. It returns before the increment, and
        // m_entered stays false so that the destructor does not lower a depth it never raised.
        if (m_reader.m_depth >= Amf3::MAX_DEPTH) {
            m_reader.fail("values nested too deeply");
            return;
        }
        // Values read inside a readExternal() call arrive at depth one or more, so they go on
        // using the tables of the value around them.
        if (m_reader.m_depth == 0) m_reader.resetTables();
        ++m_reader.m_depth;
        m_entered = true;
    }
    ~Scope() {
        if (m_entered) --m_reader.m_depth;
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Amf3Reader& m_reader;
    bool m_entered = false;
};

Amf3Reader::Amf3Reader(std::span<const std::uint8_t> bytes, const ExternalizableRegistry& registry,
                       std::size_t decodedLimit)
    : m_bytes(bytes), m_registry(registry), m_decodedLimit(decodedLimit) {}

void Amf3Reader::fail(std::string_view reason) {
    // Keeps the first reason, since what fails after it is only a consequence.
    if (!m_ok) return;
    m_ok = false;
    m_error = "at byte " + std::to_string(m_pos) + ": " + std::string(reason);
}

bool Amf3Reader::need(std::size_t count) {
    if (!m_ok) return false;
    // Compares against what is left instead of adding to m_pos, so a huge count cannot wrap
    // around.
    if (count > bytesAvailable()) {
        fail("truncated: " + std::to_string(count) + " bytes needed, " + std::to_string(bytesAvailable()) + " left");
        return false;
    }
    return true;
}

bool Amf3Reader::charge(std::size_t decodedBytes) {
    if (!m_ok) return false;
    // m_decoded stays at or below the limit, so the subtraction does not wrap. Nothing is given
    // back, and resetTables() leaves the sum alone: the limit covers all values this reader
    // decodes.
    if (decodedBytes > m_decodedLimit - m_decoded) {
        fail("decoded data larger than " + std::to_string(m_decodedLimit) + " bytes");
        return false;
    }
    m_decoded += decodedBytes;
    return true;
}

std::uint8_t Amf3Reader::readByte() {
    if (!need(1)) return 0;
    return m_bytes[m_pos++];
}

std::int32_t Amf3Reader::readInt() {
    if (!need(4)) return 0;
    std::uint32_t u = 0;
    // The high byte comes first: 00 00 01 02 gives 258, and FF FF FF FF gives -1 after the cast.
    for (int i = 0; i < 4; ++i) u = (u << 8) | m_bytes[m_pos++];
    return static_cast<std::int32_t>(u);
}

// Plain text behind a two-byte length; it neither enters nor consults the string table, so it is
// charged once.
std::string Amf3Reader::readUTF() {
    if (!need(2)) return {};
    const std::size_t length = (std::size_t{m_bytes[m_pos]} << 8) | m_bytes[m_pos + 1];
    m_pos += 2;
    if (!need(length) || !charge(length)) return {};
    std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length);
    m_pos += length;
    return text;
}

// The first three bytes give seven bits each, with the top bit saying that another follows: 81 00
// gives (1 << 7) | 0 = 128.
std::uint32_t Amf3Reader::readU29() {
    std::uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t b = readByte();
        if (!m_ok) return 0;
        value = (value << 7) | (b & 0x7F);
        if ((b & 0x80) == 0) return value;
    }
    // A fourth byte has no continuation bit and gives all eight bits, which makes 3 * 7 + 8 = 29.
    const std::uint8_t last = readByte();
    return m_ok ? (value << 8) | last : 0;
}

double Amf3Reader::readDouble() {
    if (!need(8)) return 0;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | m_bytes[m_pos++];
    return std::bit_cast<double>(bits);
}

bool Amf3Reader::readString(std::string& out) {
    const std::uint32_t header = readU29();
    if (!m_ok) return false;
    // The low bit tells a reference from an inline string: header 07 means three bytes follow,
    // header 00 means entry 0 of the table.
    if ((header & 1) == 0) {
        const std::uint32_t index = header >> 1;
        if (index >= m_strings.size()) {
            fail("string reference " + std::to_string(index) + " out of range");
            return false;
        }
        // A reference is charged in full because it is copied out; otherwise a few input bytes
        // could repeat a long string without limit.
        if (!charge(m_strings[index].size())) return false;
        out = m_strings[index];
        return true;
    }
    const std::size_t length = header >> 1;
    // The table keeps a copy.
    if (!need(length) || !charge(2 * length)) return false;
    out.assign(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length);
    m_pos += length;
    // Empty strings get no entry, so they must not shift the indexes of those that follow.
    if (length > 0) m_strings.push_back(out);
    return true;
}

Amf3Value Amf3Reader::readObject() {
    if (!m_ok) return {};
    // Stays in scope for the whole value, so the depth drops again on every return path. Its
    // constructor may fail, hence the check of m_ok after it.
    Scope scope(*this);
    if (!m_ok || !charge(NODE_COST)) return {};
    const std::size_t start = m_pos;
    const std::uint8_t marker = readByte();
    if (!m_ok) return {};
    Amf3Value result;
    switch (marker) {
        // Undefined and null read alike: both leave the default value.
        case Amf3::UNDEFINED:
        case Amf3::NULL_VALUE: break;
        case Amf3::FALSE_VALUE: result.plain = false; break;
        case Amf3::TRUE_VALUE: result.plain = true; break;
        case Amf3::INTEGER: {
            // Values from 0x10000000 up stand for negatives: 0x1FFFFFFF gives 536870911 -
            // 536870912 = -1.
            const std::uint32_t u = readU29();
            // Bit 28 is the sign.
            result.plain = (u & 0x10000000) ? static_cast<double>(static_cast<std::int32_t>(u) - (1 << 29))
                                            : static_cast<double>(u);
            break;
        }
        case Amf3::DOUBLE: result.plain = readDouble(); break;
        case Amf3::STRING: {
            std::string text;
            if (readString(text)) result.plain = std::move(text);
            break;
        }
        case Amf3::ARRAY: result = readArray(); break;
        case Amf3::OBJECT: result = readObjectBody(); break;
        case Amf3::XML: result = readXml(); break;
        case Amf3::BYTE_ARRAY: result = readByteArray(); break;
        default: {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", marker);
            // Steps back so that the report names the marker's own offset, not the byte after it.
            m_pos = start;
            fail(std::string("unsupported AMF3 marker ") + hex);
            break;
        }
    }
    // Drops whatever was half built when a nested read failed.
    if (!m_ok) return {};
    return result;
}

// Arrays, objects, XML and byte arrays share one numbering, so the slot's kind decides what comes
// back, whatever marker led here.
Amf3Value Amf3Reader::readReference(std::uint32_t header) {
    const std::size_t index = header >> 1;
    if (index >= m_objects.size()) {
        fail("object reference " + std::to_string(index) + " out of range");
        return {};
    }
    const ObjectSlot& slot = m_objects[index];
    Amf3Value result;
    result.kind = slot.kind;
    switch (slot.kind) {
        // Plain values hold a slot only to keep the numbering right; their content is not stored
        // there, so a reference to one is refused.
        case Amf3Value::Kind::Plain: fail("reference to a plain array or object"); return {};
        case Amf3Value::Kind::Xml:
            if (!charge(slot.xml.size())) return {};
            result.xml = slot.xml;
            break;
        // Bytes and objects are shared by pointer and cost nothing more, unlike the XML text,
        // which is copied.
        case Amf3Value::Kind::Bytes: result.bytes = slot.bytes; break;
        case Amf3Value::Kind::Object:
            if (!slot.complete) {
                fail("object refers to itself while it is being read");
                return {};
            }
            result.object = slot.object;
            break;
    }
    return result;
}

Amf3Value Amf3Reader::readArray() {
    const std::uint32_t header = readU29();
    if (!m_ok) return {};
    if ((header & 1) == 0) return readReference(header);
    const std::size_t count = header >> 1;
    // Every element takes at least one byte.
    if (!need(count)) return {};
    std::string key;
    // An empty key closes the associative part, so a purely dense array has it right here.
    if (!readString(key)) return {};
    if (!key.empty()) {
        fail("associative array parts are not supported");
        return {};
    }
    // Entered before the elements, so an outer array gets index 0 and an array inside it index 1.
    m_objects.emplace_back();
    Amf3Value result;
    // No reserve: the count is only a claim until the elements are there.
    Value::List& items = result.plain.items();
    for (std::size_t i = 0; i < count; ++i) {
        Value item;
        if (!readPlainMember(item)) return {};
        items.push_back(std::move(item));
    }
    return result;
}

// Bit 0 was used by the caller. Bit 1 marks inline traits, bit 2 externalizable, bit 3 dynamic,
// and the rest counts sealed members: 0x0B is dynamic with none, 0x23 has two. With bit 1 clear
// the rest is an index, so 0x05 means traits 1.
bool Amf3Reader::readTraits(std::uint32_t header, std::size_t& traitsIndex) {
    if ((header & 2) == 0) {
        traitsIndex = header >> 2;
        if (traitsIndex >= m_traits.size()) {
            fail("traits reference " + std::to_string(traitsIndex) + " out of range");
            return false;
        }
        return true;
    }
    Traits traits;
    traits.externalizable = (header & 4) != 0;
    traits.dynamic = (header & 8) != 0;
    const std::size_t sealedCount = header >> 4;
    if (traits.externalizable && (traits.dynamic || sealedCount != 0)) {
        fail("externalizable traits with members");
        return false;
    }
    if (!readString(traits.className)) return false;
    // Every member name takes at least one byte.
    if (!need(sealedCount) || !charge(sealedCount * NODE_COST)) return false;
    // Reserving is fine here, as the count has already passed both the input and the memory check.
    traits.sealed.reserve(sealedCount);
    for (std::size_t i = 0; i < sealedCount; ++i) {
        std::string name;
        if (!readString(name)) return false;
        traits.sealed.push_back(std::move(name));
    }
    traitsIndex = m_traits.size();
    m_traits.push_back(std::move(traits));
    return true;
}

Amf3Value Amf3Reader::readObjectBody() {
    const std::uint32_t header = readU29();
    if (!m_ok) return {};
    if ((header & 1) == 0) return readReference(header);
    std::size_t traitsIndex = 0;
    if (!readTraits(header, traitsIndex)) return {};
    // Copied: nested values may add traits and move the table.
    const std::string className = m_traits[traitsIndex].className;
    const bool externalizable = m_traits[traitsIndex].externalizable;
    const bool dynamic = m_traits[traitsIndex].dynamic;
    const std::size_t sealedCount = m_traits[traitsIndex].sealed.size();

    if (externalizable) {
        std::shared_ptr<IExternalizable> object = m_registry.create(className);
        if (!object) {
            fail("unknown class alias \"" + printable(className) + "\"");
            return {};
        }
        // Kept as an index because values read in readExternal() can grow m_objects and move its
        // slots.
        const std::size_t slot = m_objects.size();
        // Listed as incomplete first: the object takes its number before its contents do, and a
        // reference to it from inside them fails.
        m_objects.push_back(ObjectSlot{Amf3Value::Kind::Object, {}, {}, object, false});
        object->readExternal(*this);
        // Failure is seen only through m_ok; readExternal() hands back no result here.
        if (!m_ok) return {};
        m_objects[slot].complete = true;
        Amf3Value result;
        result.kind = Amf3Value::Kind::Object;
        result.object = std::move(object);
        return result;
    }
    // A class name without the externalizable flag is refused even if registered; only nameless
    // objects become plain maps.
    if (!className.empty()) {
        fail("unknown class alias \"" + printable(className) + "\"");
        return {};
    }
    m_objects.emplace_back();
    Amf3Value result;
    Value::Map& members = result.plain.entries();
    for (std::size_t i = 0; i < sealedCount; ++i) {
        Value member;
        if (!readPlainMember(member)) return {};
        // Looked up afresh on each pass, since reading the member may have moved the traits table;
        // the index itself stays valid.
        members[m_traits[traitsIndex].sealed[i]] = std::move(member);
    }
    if (dynamic) {
        for (;;) {
            std::string name;
            if (!readString(name)) return {};
            // The empty name ends the dynamic members. One that repeats an earlier name, sealed or
            // dynamic, replaces its value.
            if (name.empty()) break;
            Value member;
            if (!readPlainMember(member)) return {};
            members[name] = std::move(member);
        }
    }
    return result;
}

bool Amf3Reader::readPlainMember(Value& out) {
    Amf3Value member = readObject();
    if (!m_ok) return false;
    // Keeps XML, byte arrays and class instances out of plain containers, also when they come in
    // through a reference.
    if (member.kind != Amf3Value::Kind::Plain) {
        fail("only plain data can stand in an array or a plain object");
        return false;
    }
    out = std::move(member.plain);
    return true;
}

Amf3Value Amf3Reader::readXml() {
    const std::uint32_t header = readU29();
    if (!m_ok) return {};
    if ((header & 1) == 0) return readReference(header);
    const std::size_t length = header >> 1;
    // The table keeps a copy.
    if (!need(length) || !charge(2 * length)) return {};
    Amf3Value result;
    result.kind = Amf3Value::Kind::Xml;
    result.xml.assign(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length);
    m_pos += length;
    ObjectSlot slot;
    slot.kind = Amf3Value::Kind::Xml;
    slot.xml = result.xml;
    m_objects.push_back(std::move(slot));
    return result;
}

Amf3Value Amf3Reader::readByteArray() {
    const std::uint32_t header = readU29();
    if (!m_ok) return {};
    if ((header & 1) == 0) return readReference(header);
    const std::size_t length = header >> 1;
    // Charged once, unlike strings and XML, because the slot and the result share one buffer.
    if (!need(length) || !charge(length)) return {};
    const auto* first = m_bytes.data() + m_pos;
    auto bytes = std::make_shared<const ByteArray>(first, first + length);
    m_pos += length;
    ObjectSlot slot;
    slot.kind = Amf3Value::Kind::Bytes;
    slot.bytes = bytes;
    m_objects.push_back(std::move(slot));
    Amf3Value result;
    result.kind = Amf3Value::Kind::Bytes;
    result.bytes = std::move(bytes);
    return result;
}

void Amf3Reader::resetTables() {
    m_strings.clear();
    m_traits.clear();
    m_objects.clear();
}

}  // namespace morvi::platform
