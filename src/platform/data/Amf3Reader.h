#pragma once
// Reads AMF3 values and the raw big-endian fields that externalizable bodies
// use, from bytes that may be damaged or hostile. Every length and count is
// checked against the bytes left, nesting is capped, only registered class
// aliases are created, and the data built from references is capped, so no
// input makes it crash, hang or allocate without bound.
//
// Failure is sticky: the first fault is kept in error(), ok() turns false and
// every later read returns an empty result without consuming anything. A
// value read from outside any other value starts fresh reference tables;
// values read from inside a readExternal share the enclosing value's tables.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Amf3Value.h"
#include "platform/data/ByteArray.h"
#include "platform/data/ExternalizableRegistry.h"
#include "platform/data/IExternalizable.h"
#include "platform/data/Value.h"

namespace morvi::platform {

class Amf3Reader {
public:
    // Bytes of text, byte arrays and plain data a reader builds at most,
    // references included (a reference may repeat a long text many times).
    static constexpr std::size_t DEFAULT_DECODED_LIMIT = std::size_t{64} * 1024 * 1024;

    // The bytes and the registry must outlive the reader.
    explicit Amf3Reader(std::span<const std::uint8_t> bytes,
                        const ExternalizableRegistry& registry = ExternalizableRegistry::none(),
                        std::size_t decodedLimit = DEFAULT_DECODED_LIMIT);
    // The reader only looks at the bytes: a temporary array would vanish under it.
    Amf3Reader(ByteArray&&, const ExternalizableRegistry& = ExternalizableRegistry::none(),
               std::size_t = DEFAULT_DECODED_LIMIT) = delete;
    Amf3Reader(const Amf3Reader&) = delete;
    Amf3Reader& operator=(const Amf3Reader&) = delete;

    bool ok() const { return m_ok; }
    // Where and why the first fault happened; empty while ok().
    const std::string& error() const { return m_error; }
    // Marks the stream as unusable; the first reason is kept. For bodies that
    // find a field they cannot use.
    void fail(std::string_view reason);

    std::size_t position() const { return m_pos; }
    std::size_t bytesAvailable() const { return m_bytes.size() - m_pos; }

    // Raw fields.
    std::int32_t readInt();
    // 16-bit byte count, then the UTF-8 bytes.
    std::string readUTF();

    // One AMF3 value: undefined, null, booleans, integers, doubles, strings,
    // dense arrays and anonymous objects (as plain data), XML, byte arrays and
    // objects of registered externalizable classes. Anything else fails: other
    // markers, associative array parts, typed non-externalizable objects and
    // references back to plain arrays or objects (our writer never shares them).
    Amf3Value readObject();

    // One value that must be an object of class T; anything else fails with
    // "expected <what>".
    template <class T>
    std::shared_ptr<T> readObjectOf(std::string_view what) {
        Amf3Value value = readObject();
        if (!m_ok) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(value.object);
        if (!typed) fail("expected " + std::string(what));
        return typed;
    }

private:
    struct Traits {
        std::string className;
        bool externalizable = false;
        bool dynamic = false;
        std::vector<std::string> sealed;
    };
    struct ObjectSlot {
        Amf3Value::Kind kind = Amf3Value::Kind::Plain;
        std::string xml;
        ByteArrayPtr bytes;
        std::shared_ptr<IExternalizable> object;
        bool complete = false;
    };
    class Scope;

    bool need(std::size_t count);
    bool charge(std::size_t decodedBytes);
    std::uint8_t readByte();
    std::uint32_t readU29();
    double readDouble();
    bool readString(std::string& out);
    // A U29 header with the low bit clear is a reference to the object table.
    Amf3Value readReference(std::uint32_t header);
    Amf3Value readArray();
    Amf3Value readObjectBody();
    Amf3Value readXml();
    Amf3Value readByteArray();
    bool readTraits(std::uint32_t header, std::size_t& traitsIndex);
    // A member of a plain array or object: plain data only.
    bool readPlainMember(Value& out);
    void resetTables();

    std::span<const std::uint8_t> m_bytes;
    const ExternalizableRegistry& m_registry;
    std::size_t m_pos = 0;
    std::size_t m_decodedLimit;
    std::size_t m_decoded = 0;
    int m_depth = 0;
    bool m_ok = true;
    std::string m_error;
    std::vector<std::string> m_strings;
    std::vector<Traits> m_traits;
    std::vector<ObjectSlot> m_objects;
};

}  // namespace morvi::platform
