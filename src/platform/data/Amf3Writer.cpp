/*
 * Appends AMF3 values to one growing byte buffer. The writeObject, writeXML and writeByteArray
 * functions open a Scope, and the one at depth zero clears the string, traits and object tables.
 * Lists, maps and writeExternal bodies call back into these functions, so nested values share the
 * tables. A reference is a position in a table, so entries must be numbered in the order they
 * reach the stream. A throw leaves the bytes already appended in the buffer.
 */
#include "platform/data/Amf3Writer.h"

#include <bit>
#include <cmath>

#include "platform/data/Amf3.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::platform {

// Counts nesting; the outermost value starts fresh tables.
class Amf3Writer::Scope {
public:
    explicit Scope(Amf3Writer& writer) : m_writer(writer) {
        // Checked before the increment: a constructor that throws runs no destructor, so the depth
        // count stays balanced.
        if (m_writer.m_depth >= Amf3::MAX_DEPTH) throw IllegalOperationError("AMF3 value nested too deeply");
        if (m_writer.m_depth == 0) m_writer.resetTables();
        ++m_writer.m_depth;
    }
    ~Scope() { --m_writer.m_depth; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Amf3Writer& m_writer;
};

// Shifts an unsigned copy, highest byte first: -2 becomes FF FF FF FE. Opens no Scope and leaves
// the tables alone.
void Amf3Writer::writeInt(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    writeByte(static_cast<std::uint8_t>(u >> 24));
    writeByte(static_cast<std::uint8_t>(u >> 16));
    writeByte(static_cast<std::uint8_t>(u >> 8));
    writeByte(static_cast<std::uint8_t>(u));
}

void Amf3Writer::writeUTF(std::string_view text) {
    if (text.size() > 0xFFFF) throw IllegalOperationError("UTF text longer than 65535 bytes");
    writeByte(static_cast<std::uint8_t>(text.size() >> 8));
    writeByte(static_cast<std::uint8_t>(text.size()));
    m_out.insert(m_out.end(), text.begin(), text.end());
}

void Amf3Writer::writeObject(const Value& value) {
    Scope scope(*this);
    switch (value.type()) {
        case Value::Type::Null: writeByte(Amf3::NULL_VALUE); break;
        case Value::Type::Bool: writeByte(value.asBool() ? Amf3::TRUE_VALUE : Amf3::FALSE_VALUE); break;
        case Value::Type::Number: writeNumber(value.asNumber()); break;
        case Value::Type::Text:
            writeByte(Amf3::STRING);
            writeString(value.asText());
            break;
        case Value::Type::List: writeList(value.items()); break;
        case Value::Type::Map: writeMap(value.entries()); break;
    }
}

void Amf3Writer::writeObject(const std::shared_ptr<const IExternalizable>& object) {
    Scope scope(*this);
    if (!object) {
        writeByte(Amf3::NULL_VALUE);
        return;
    }
    writeByte(Amf3::OBJECT);
    if (writeObjectReference(object.get())) return;
    // Numbered before the body is written, so an object that contains itself becomes a reference,
    // and objects inside it get later numbers.
    m_objectIndex.emplace(object.get(), nextObjectIndex());
    m_retained.push_back(object);
    const std::string_view alias = object->alias();
    if (alias.empty()) throw IllegalOperationError("externalizable class without an alias");
    // Inline object, inline traits, externalizable, no sealed members.
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "E" + a moved string.
    std::string key(1, 'E');
    // The E prefix keeps class keys apart from the key D that maps share: an alias D gives ED.
    key.append(alias);
    writeTraits(key, 0x07, alias);
    object->writeExternal(*this);
}

void Amf3Writer::writeXML(std::string_view utf8Text) {
    Scope scope(*this);
    writeByte(Amf3::XML);
    // The result is dropped because this text is never referred to, but it still fills a slot in
    // the object table; skipping it would shift later references.
    nextObjectIndex();
    writeLengthHeader(utf8Text.size());
    m_out.insert(m_out.end(), utf8Text.begin(), utf8Text.end());
}

void Amf3Writer::writeByteArray(std::span<const std::uint8_t> bytes) {
    Scope scope(*this);
    writeByte(Amf3::BYTE_ARRAY);
    nextObjectIndex();
    writeBytesInline(bytes);
}

void Amf3Writer::writeByteArray(const ByteArrayPtr& bytes) {
    Scope scope(*this);
    if (!bytes) {
        writeByte(Amf3::NULL_VALUE);
        return;
    }
    writeByte(Amf3::BYTE_ARRAY);
    // Matched by address, not content: two equal arrays held at different addresses are both
    // written out.
    if (writeObjectReference(bytes.get())) return;
    m_objectIndex.emplace(bytes.get(), nextObjectIndex());
    m_retained.push_back(bytes);
    writeBytesInline(*bytes);
}

// Seven bits per byte, highest first, with the top bit set while more bytes follow: 300 becomes 82
// 2C.
void Amf3Writer::writeU29(std::uint32_t value) {
    if (value > 0x1FFFFFFF) throw IllegalOperationError("AMF3 U29 out of range");
    if (value < 0x80) {
        writeByte(static_cast<std::uint8_t>(value));
    } else if (value < 0x4000) {
        writeByte(static_cast<std::uint8_t>((value >> 7) | 0x80));
        writeByte(static_cast<std::uint8_t>(value & 0x7F));
    } else if (value < 0x200000) {
        writeByte(static_cast<std::uint8_t>((value >> 14) | 0x80));
        writeByte(static_cast<std::uint8_t>(((value >> 7) & 0x7F) | 0x80));
        writeByte(static_cast<std::uint8_t>(value & 0x7F));
    } else {
        // The fourth byte carries eight bits.
        writeByte(static_cast<std::uint8_t>((value >> 22) | 0x80));
        writeByte(static_cast<std::uint8_t>(((value >> 15) & 0x7F) | 0x80));
        writeByte(static_cast<std::uint8_t>(((value >> 8) & 0x7F) | 0x80));
        writeByte(static_cast<std::uint8_t>(value & 0xFF));
    }
}

void Amf3Writer::writeLengthHeader(std::size_t length) {
    if (length > Amf3::MAX_U28) throw IllegalOperationError("AMF3 value longer than 2^28 - 1 bytes");
    // The low bit marks inline data, which leaves 28 bits for the length: 5 bytes give 0B.
    writeU29((static_cast<std::uint32_t>(length) << 1) | 1);
}

void Amf3Writer::writeString(std::string_view text) {
    // The empty string is never a table entry.
    if (text.empty()) {
        writeByte(0x01);
        return;
    }
    auto it = m_strings.find(text);
    if (it != m_strings.end()) {
        // A clear low bit marks a reference: the third string, index 2, is written as 04.
        writeU29(it->second << 1);
        return;
    }
    writeLengthHeader(text.size());
    m_out.insert(m_out.end(), text.begin(), text.end());
    m_strings.emplace(std::string(text), static_cast<std::uint32_t>(m_strings.size()));
}

void Amf3Writer::writeNumber(double value) {
    // -0 goes as a double so that its sign survives.
    if (std::isfinite(value) && std::trunc(value) == value && !(value == 0 && std::signbit(value)) &&
        value >= Amf3::INT_MIN_29 && value <= Amf3::INT_MAX_29) {
        writeByte(Amf3::INTEGER);
        // The mask keeps 29 bits of two's complement: -1 becomes 1FFFFFFF and goes out as four FF
        // bytes. Unmasked, writeU29 would throw for negative numbers.
        writeU29(static_cast<std::uint32_t>(static_cast<std::int32_t>(value)) & 0x1FFFFFFF);
        return;
    }
    writeByte(Amf3::DOUBLE);
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // Highest byte first: 1.5 goes out as 3F F8 and six zero bytes.
    for (int shift = 56; shift >= 0; shift -= 8) writeByte(static_cast<std::uint8_t>(bits >> shift));
}

void Amf3Writer::writeList(const Value::List& items) {
    writeByte(Amf3::ARRAY);
    nextObjectIndex();
    writeLengthHeader(items.size());
    writeString("");  // no associative part
    for (const Value& item : items) writeObject(item);
}

void Amf3Writer::writeMap(const Value::Map& entries) {
    writeByte(Amf3::OBJECT);
    nextObjectIndex();
    // Inline object, inline traits, dynamic, anonymous, no sealed members.
    writeTraits("D", 0x0B, "");
    for (const auto& [key, value] : entries) {
        if (key.empty()) throw IllegalOperationError("AMF3 cannot carry the map key \"\"");
        writeString(key);
        writeObject(value);
    }
    // The empty key closes the member list; without it a reader would take the next value's bytes
    // for another key.
    writeString("");
}

void Amf3Writer::writeBytesInline(std::span<const std::uint8_t> bytes) {
    writeLengthHeader(bytes.size());
    m_out.insert(m_out.end(), bytes.begin(), bytes.end());
}

void Amf3Writer::writeTraits(const std::string& key, std::uint32_t inlineHeader, std::string_view className) {
    auto it = m_traits.find(key);
    if (it != m_traits.end()) {
        // Low bits 01 mean inline object, traits by reference: index 1 gives 05. Later maps in the
        // same outermost value take this path.
        writeU29((it->second << 2) | 0x01);
        return;
    }
    writeU29(inlineHeader);
    writeString(className);
    m_traits.emplace(key, static_cast<std::uint32_t>(m_traits.size()));
}

std::uint32_t Amf3Writer::nextObjectIndex() {
    // Keeps index << 1 within the 29 bits that writeU29 accepts.
    if (m_objectCount > Amf3::MAX_U28) throw IllegalOperationError("too many AMF3 objects in one value");
    return m_objectCount++;
}

// Writes nothing for an unknown identity, so the caller, having already written the marker, goes
// on with the inline form.
bool Amf3Writer::writeObjectReference(const void* identity) {
    auto it = m_objectIndex.find(identity);
    if (it == m_objectIndex.end()) return false;
    writeU29(it->second << 1);
    return true;
}

void Amf3Writer::resetTables() {
    m_strings.clear();
    m_traits.clear();
    // Counted apart from m_objectIndex, whose size would be too low: lists, maps and XML take
    // numbers without an entry there.
    m_objectCount = 0;
    m_objectIndex.clear();
    m_retained.clear();
}

}  // namespace morvi::platform
