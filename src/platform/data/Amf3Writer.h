#pragma once
// Writes AMF3 values and the raw big-endian fields that externalizable bodies
// use. A value written from outside any other value starts fresh reference
// tables; values written from inside a writeExternal share the enclosing
// value's tables, so repeated strings, class traits and objects are written
// once and referred to afterwards.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/ByteArray.h"
#include "platform/data/IExternalizable.h"
#include "platform/data/Value.h"

namespace morvi::platform {

class Amf3Writer {
public:
    Amf3Writer() = default;
    Amf3Writer(const Amf3Writer&) = delete;
    Amf3Writer& operator=(const Amf3Writer&) = delete;

    // Raw fields.
    void writeInt(std::int32_t value);
    // 16-bit byte count, then the UTF-8 bytes; more than 65535 bytes is a programming error.
    void writeUTF(std::string_view text);

    // One AMF3 value. Whole numbers within 29 bits travel as integers, other
    // numbers as doubles; lists as dense arrays, maps as anonymous dynamic
    // objects. A map key "" cannot be written (it ends the member list), nor
    // values nested deeper than the reader accepts: both are programming errors.
    void writeObject(const Value& value);
    // An object already written within the current tables becomes a reference;
    // the writer keeps it alive until the tables reset. Null writes AMF3 null.
    void writeObject(const std::shared_ptr<const IExternalizable>& object);
    void writeXML(std::string_view utf8Text);
    // Always a new byte-array object.
    void writeByteArray(std::span<const std::uint8_t> bytes);
    // The same array written again within the current tables becomes a reference.
    void writeByteArray(const ByteArrayPtr& bytes);

    const ByteArray& data() const { return m_out; }
    ByteArray take() { return std::move(m_out); }

private:
    class Scope;

    void writeByte(std::uint8_t b) { m_out.push_back(b); }
    void writeU29(std::uint32_t value);
    void writeLengthHeader(std::size_t length);  // (length << 1) | 1
    void writeString(std::string_view text);     // AMF3 UTF-8-vr through the string table
    void writeNumber(double value);
    void writeList(const Value::List& items);
    void writeMap(const Value::Map& entries);
    void writeBytesInline(std::span<const std::uint8_t> bytes);
    // The traits for a class: a reference when already written, else inline.
    void writeTraits(const std::string& key, std::uint32_t inlineHeader, std::string_view className);
    std::uint32_t nextObjectIndex();
    bool writeObjectReference(const void* identity);
    void resetTables();

    ByteArray m_out;
    int m_depth = 0;
    std::map<std::string, std::uint32_t, std::less<>> m_strings;
    std::map<std::string, std::uint32_t, std::less<>> m_traits;
    std::uint32_t m_objectCount = 0;
    std::unordered_map<const void*, std::uint32_t> m_objectIndex;
    // Keeps referenced objects alive so that no address is reused while the tables stand.
    std::vector<std::shared_ptr<const void>> m_retained;
};

}  // namespace morvi::platform
