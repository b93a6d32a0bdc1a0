// Byte tables and references of the AMF3 writer and reader, and what the
// reader does with damaged input.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Amf3Reader.h"
#include "platform/data/Amf3Writer.h"
#include "platform/data/ExternalizableRegistry.h"
#include "platform/data/IllegalOperationError.h"

using morvi::platform::Amf3Reader;
using morvi::platform::Amf3Value;
using morvi::platform::Amf3Writer;
using morvi::platform::ByteArray;
using morvi::platform::ByteArrayPtr;
using morvi::platform::ExternalizableRegistry;
using morvi::platform::IExternalizable;
using morvi::platform::IllegalOperationError;
using morvi::platform::Value;

namespace {

// A tree node with byte-array payloads: enough to exercise traits, object
// references and nested values inside a body.
class TestNode : public IExternalizable {
public:
    // The name that stands for this class in the encoded stream and the key the reader looks up in
    // its registry, so both sides must use the same text.
    static constexpr std::string_view ALIAS = "test.Node";
    std::int32_t id = 0;
    // Shared pointers let one node stand at several places in the tree; the codec then sends it
    // once and refers back to it, and the reader restores that sharing.
    std::vector<std::shared_ptr<TestNode>> children;
    std::vector<ByteArrayPtr> blobs;

    std::string_view alias() const override { return ALIAS; }
    // Each list goes out behind its own count, because the body carries no length or end mark. The
    // nested writeObject and writeByteArray calls use the reference tables of the value being
    // written, so a repeated node or array shrinks to a reference.
    void writeExternal(Amf3Writer& out) const override {
        out.writeInt(id);
        out.writeInt(static_cast<std::int32_t>(children.size()));
        for (const auto& c : children) out.writeObject(c);
        out.writeInt(static_cast<std::int32_t>(blobs.size()));
        for (const auto& b : blobs) out.writeByteArray(b);
    }
    // Reads the fields in exactly the order writeExternal wrote them. One field more or less on
    // either side would shift all the bytes that follow.
    void readExternal(Amf3Reader& in) override {
        id = in.readInt();
        const std::int32_t n = in.readInt();
        // The count comes from the input, so the loop also ends once the reader has failed. A
        // failed reader no longer advances, and without the check a huge count would keep
        // spinning. A negative count gives no turns.
        for (std::int32_t i = 0; i < n && in.ok(); ++i)
            if (auto c = in.readObjectOf<TestNode>("a node")) children.push_back(c);
        const std::int32_t m = in.readInt();
        for (std::int32_t i = 0; i < m && in.ok(); ++i) {
            Amf3Value v = in.readObject();
            // Checked only while the reader is ok, since after a failed read the kind of the
            // returned value says nothing about the data.
            if (in.ok() && v.kind != Amf3Value::Kind::Bytes) in.fail("expected bytes");
            blobs.push_back(v.bytes);
        }
    }
};

// Built once on first use and then shared by the tests as a constant. It knows TestNode and
// nothing else, so any other alias is an unknown class.
const ExternalizableRegistry& registry() {
    static const ExternalizableRegistry r = [] {
        ExternalizableRegistry reg;
        reg.add<TestNode>(std::string(TestNode::ALIAS));
        return reg;
    }();
    return r;
}

// Takes ints so that hex numbers and character literals can stand in one list; each is then cut to
// a single byte.
ByteArray bytes(std::initializer_list<int> list) {
    ByteArray b;
    for (int v : list) b.push_back(static_cast<std::uint8_t>(v));
    return b;
}

ByteArray append(ByteArray a, const ByteArray& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Encodes one value with a writer of its own, so no reference from an earlier value can appear in
// the result. The tests for refused values also call it to provoke the exception.
ByteArray written(const Value& v) {
    Amf3Writer w;
    w.writeObject(v);
    return w.take();
}

std::shared_ptr<TestNode> node(std::int32_t id) {
    auto n = std::make_shared<TestNode>();
    n->id = id;
    return n;
}

}  // namespace

// Integers travel after marker 0x04 in one to four bytes. The first three bytes hold 7 bits each
// and a flag for "more follows", while a fourth holds 8 full bits, 29 in all. So 128 becomes 0x81
// 0x00: 1 in the upper group, 0 in the lower.
TEST(Amf3Codec, NumbersAtEveryIntegerLengthBoundary) {
    struct Case {
        double value;
        ByteArray encoded;
    };
    // The cases sit in pairs on both sides of each length change, such as 16383 in two bytes and
    // 16384 in three. With 29 signed bits the integer range ends at 268435455 and -268435456; one
    // step beyond either end switches to marker 0x05 and eight big-endian bytes.
    const std::vector<Case> cases = {
        {0, bytes({0x04, 0x00})},
        {127, bytes({0x04, 0x7F})},
        {128, bytes({0x04, 0x81, 0x00})},
        {16383, bytes({0x04, 0xFF, 0x7F})},
        {16384, bytes({0x04, 0x81, 0x80, 0x00})},
        {2097151, bytes({0x04, 0xFF, 0xFF, 0x7F})},
        {2097152, bytes({0x04, 0x80, 0xC0, 0x80, 0x00})},
        {268435455, bytes({0x04, 0xBF, 0xFF, 0xFF, 0xFF})},
        {-1, bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF})},
        {-268435456, bytes({0x04, 0xC0, 0x80, 0x80, 0x00})},
        // Outside 29 bits, fractions and -0 travel as doubles.
        {268435456, bytes({0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0})},
        {-268435457, bytes({0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0})},
        {0.5, bytes({0x05, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0})},
        {-0.0, bytes({0x05, 0x80, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(written(Value(c.value)), c.encoded);
        Amf3Reader r(c.encoded);
        const Amf3Value v = r.readObject();
        ASSERT_TRUE(r.ok()) << r.error();
        // Nothing may be left over, or the reader took a shorter form than the writer produced.
        EXPECT_EQ(r.bytesAvailable(), 0u);
        EXPECT_EQ(v.plain.asNumber(), c.value);
        // -0.0 and 0.0 compare equal, so only the sign bit shows that the negative zero survived.
        EXPECT_EQ(std::signbit(v.plain.asNumber()), std::signbit(c.value));
    }
}

TEST(Amf3Codec, ScalarsAndRawFields) {
    EXPECT_EQ(written(Value()), bytes({0x01}));
    EXPECT_EQ(written(Value(false)), bytes({0x02}));
    EXPECT_EQ(written(Value(true)), bytes({0x03}));

    // The raw fields carry no type marker: writeInt gives four big-endian bytes and writeUTF a
    // two-byte length followed by the text. The length counts bytes and not characters, so
    // "h\xC3\xA9" has length 3.
    Amf3Writer w;
    w.writeInt(-2);
    w.writeUTF("h\xC3\xA9");
    w.writeUTF("");
    EXPECT_EQ(w.data(), bytes({0xFF, 0xFF, 0xFF, 0xFE, 0x00, 0x03, 'h', 0xC3, 0xA9, 0x00, 0x00}));
    Amf3Reader r(w.data());
    EXPECT_EQ(r.readInt(), -2);
    EXPECT_EQ(r.readUTF(), "h\xC3\xA9");
    EXPECT_EQ(r.readUTF(), "");
    EXPECT_TRUE(r.ok());

    // Undefined reads as null.
    const ByteArray undefined = bytes({0x00});
    Amf3Reader u(undefined);
    EXPECT_TRUE(u.readObject().plain.isNull());
    EXPECT_TRUE(u.ok());

    // 65535 is the largest length that two bytes can hold; one byte more has to throw, as its
    // length would wrap to 0.
    EXPECT_NO_THROW(Amf3Writer().writeUTF(std::string(65535, 'x')));
    EXPECT_THROW(Amf3Writer().writeUTF(std::string(65536, 'x')), IllegalOperationError);
}

// A string header is the length shifted left by one with the low bit set, so "ab" starts with
// 0x05. A clear low bit makes it a table index instead. The empty string takes no place in the
// table, which is why "cd" gets index 1.
TEST(Amf3Codec, StringsAreReferencedExceptTheEmptyOne) {
    const Value list(Value::List{"ab", "ab", "", "", "cd", "ab"});
    const ByteArray expected = bytes({0x09, 0x0D, 0x01,         // six dense items, no associative part
                                      0x06, 0x05, 'a', 'b',     // "ab" -> string 0
                                      0x06, 0x00,               // reference to string 0
                                      0x06, 0x01, 0x06, 0x01,   // "" is always inline
                                      0x06, 0x05, 'c', 'd',     // "cd" -> string 1
                                      0x06, 0x00});
    EXPECT_EQ(written(list), expected);
    Amf3Reader r(expected);
    EXPECT_EQ(r.readObject().plain, list);
    EXPECT_TRUE(r.ok()) << r.error();
}

// In the object header 0x0B the low bits say that object and traits are both inline, and the bit
// of value 8 marks the members as dynamic. The inner object has the same traits and sends only
// 0x01, traits reference 0. Its member name is likewise a reference, as names and string values
// share one table.
TEST(Amf3Codec, AnonymousObjectsShareTraitsAndMemberNames) {
    Value inner = Value::map();
    inner["a"] = 2;
    Value outer = Value::map();
    outer["a"] = 1;
    outer["b"] = inner;
    const ByteArray expected = bytes({0x0A, 0x0B, 0x01,          // dynamic anonymous traits, inline
                                      0x03, 'a', 0x04, 0x01,     // a = 1
                                      0x03, 'b',                 // b =
                                      0x0A, 0x01,                // object with traits reference 0
                                      0x00, 0x04, 0x02, 0x01,    // a (string ref 0) = 2, end
                                      0x01});                    // end
    EXPECT_EQ(written(outer), expected);
    Amf3Reader r(expected);
    EXPECT_EQ(r.readObject().plain, outer);
    EXPECT_TRUE(r.ok()) << r.error();
}

// Without the reset the second "ab" would be written as 0x06 0x00. Writer and reader have to clear
// their tables at the same points, or the indexes would mean different entries on each side.
TEST(Amf3Codec, EveryTopLevelValueStartsFreshTables) {
    Amf3Writer w;
    w.writeObject(Value("ab"));
    w.writeObject(Value("ab"));
    EXPECT_EQ(w.data(), bytes({0x06, 0x05, 'a', 'b', 0x06, 0x05, 'a', 'b'}));
    Amf3Reader r(w.data());
    EXPECT_EQ(r.readObject().plain, Value("ab"));
    EXPECT_EQ(r.readObject().plain, Value("ab"));
    EXPECT_TRUE(r.ok());
    // A reference into the first value's table does not reach the second.
    const ByteArray crossing = bytes({0x06, 0x05, 'a', 'b', 0x06, 0x00});
    // Inside a single value 0x06 0x00 would be a good reference to "ab". Here it opens a second
    // value whose string table is still empty, so the index is out of range.
    Amf3Reader c(crossing);
    c.readObject();
    c.readObject();
    EXPECT_FALSE(c.ok());
}

// The same child stands first and last in the list. Its second appearance must be written as a
// reference and must come back as the same pointer.
TEST(Amf3Codec, ExternalizableTraitsAndObjectReferences) {
    auto root = node(7);
    auto shared = node(8);
    root->children = {shared, node(9), shared};
    Amf3Writer w;
    w.writeObject(std::shared_ptr<const IExternalizable>(root));
    // Nine characters give the length header (9 << 1) | 1 = 0x13.
    const ByteArray alias = bytes({0x13, 't', 'e', 's', 't', '.', 'N', 'o', 'd', 'e'});
    // 0x07 sets three low bits: object inline, traits inline, externalizable. The alias follows,
    // and then the bytes of writeExternal.
    ByteArray expected = append(bytes({0x0A, 0x07}), alias);                       // object 0, traits 0
    expected = append(expected, bytes({0, 0, 0, 7, 0, 0, 0, 3}));
    // 0x01 is an inline object with traits reference 0, so the alias is not repeated. The twelve
    // bytes after it are the id and two counts of zero.
    expected = append(expected, bytes({0x0A, 0x01, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0}));  // object 1
    expected = append(expected, bytes({0x0A, 0x01, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0}));  // object 2
    // An object reference is the index shifted left with a clear low bit, so object 1 is 0x02. The
    // root took index 0 before its body was written.
    expected = append(expected, bytes({0x0A, 0x02}));                                      // object 1 again
    expected = append(expected, bytes({0, 0, 0, 0}));
    EXPECT_EQ(w.data(), expected);

    Amf3Reader r(expected, registry());
    auto back = r.readObjectOf<TestNode>("a node");
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_EQ(back->children.size(), 3u);
    EXPECT_EQ(back->id, 7);
    EXPECT_EQ(back->children[0]->id, 8);
    EXPECT_EQ(back->children[1]->id, 9);
    EXPECT_EQ(back->children[0], back->children[2]);  // the same object, not a copy
}

// Byte arrays and objects share one reference table, so the array is numbered after the node that
// holds it.
TEST(Amf3Codec, ByteArraysXmlAndTheirReferences) {
    auto blob = std::make_shared<const ByteArray>(bytes({1, 2, 3}));
    auto holder = node(1);
    holder->blobs = {blob, blob};
    Amf3Writer w;
    w.writeObject(std::shared_ptr<const IExternalizable>(holder));
    Amf3Reader r(w.data(), registry());
    auto back = r.readObjectOf<TestNode>("a node");
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_EQ(back->blobs.size(), 2u);
    EXPECT_EQ(*back->blobs[0], *blob);
    EXPECT_EQ(back->blobs[0], back->blobs[1]);
    // Object 0 is the node, object 1 the array; the second time it is a reference.
    const ByteArray tail = bytes({0, 0, 0, 2, 0x0C, 0x07, 1, 2, 3, 0x0C, 0x02});
    // Compares only the end of the output: the blob count, the inline array with header (3 << 1) |
    // 1 = 0x07, and the reference to object 1.
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), w.data().end() - static_cast<std::ptrdiff_t>(tail.size())));

    Amf3Writer x;
    x.writeXML("<level a=\"1\"/>");
    EXPECT_EQ(x.data()[0], 0x0B);
    // The text is 14 bytes long, and its header has the same length-and-inline-bit form as a
    // string.
    EXPECT_EQ(x.data()[1], (14 << 1) | 1);
    Amf3Reader xr(x.data());
    const Amf3Value xml = xr.readObject();
    ASSERT_TRUE(xr.ok());
    EXPECT_EQ(xml.kind, Amf3Value::Kind::Xml);
    EXPECT_EQ(xml.xml, "<level a=\"1\"/>");
}

// Mixes what the byte tables test one by one: numbers too large or too fine for the integer form,
// empty containers, text beyond ASCII, and strings used both as keys and as values.
TEST(Amf3Codec, PlainDataRoundTrips) {
    Value v = Value::map();
    v["name"] = "Mor\xC5\xBE";
    v["big"] = 4294967296.0;
    v["neg"] = -2147483648.0;
    v["tiny"] = 1e-300;
    v["flags"] = Value::List{true, false, Value(), 0, -0.0, 3.25};
    Value row = Value::map();
    row["id"] = 1;
    row["name"] = "name";
    // The same row twice makes its keys and its text repeat, so the second one relies on string
    // references.
    v["rows"] = Value::List{row, row, Value::list(), Value::map()};
    v["nested"] = Value::List{Value::List{Value::List{"deep"}}};
    const ByteArray encoded = written(v);
    Amf3Reader r(encoded);
    EXPECT_EQ(r.readObject().plain, v);
    EXPECT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r.bytesAvailable(), 0u);
}

TEST(Amf3Codec, NestingUpToTheCapAndNoFurther) {
    // Depth counts the lists themselves: nested(1) is one empty list, and each further step wraps
    // it in another.
    auto nested = [](int depth) {
        Value v = Value::list();
        for (int i = 1; i < depth; ++i) v = Value(Value::List{v});
        return v;
    };
    const ByteArray encoded = written(nested(64));
    Amf3Reader r(encoded);
    EXPECT_EQ(r.readObject().plain, nested(64));
    EXPECT_TRUE(r.ok()) << r.error();
    // The writer has the same limit as the reader, so it cannot produce data that its own reader
    // would refuse for depth.
    EXPECT_THROW(written(nested(65)), IllegalOperationError);

    ByteArray deep;
    // Each round opens one array with a single item: 0x03 is the count 1 with the inline bit, and
    // 0x01 ends the empty associative part. A null closes the innermost, so depth is the only
    // thing wrong with these bytes.
    for (int i = 0; i < 65; ++i) deep = append(deep, bytes({0x09, 0x03, 0x01}));
    deep.push_back(0x01);
    Amf3Reader d(deep);
    d.readObject();
    EXPECT_FALSE(d.ok());
    EXPECT_NE(d.error().find("nested too deeply"), std::string::npos) << d.error();
}

TEST(Amf3Codec, WriterRefusesTheEmptyMapKey) {
    // An empty name marks the end of an object's dynamic members in AMF3. Written as a key it
    // would cut the object short and turn its value into stray bytes.
    Value v = Value::map();
    v[""] = 1;
    EXPECT_THROW(written(v), IllegalOperationError);
}

TEST(Amf3Codec, MalformedInputFailsWithAReason) {
    // The reason is only a part of the expected message, so the wording around it may change
    // freely.
    struct Case {
        const char* name;
        ByteArray input;
        const char* reason;
    };
    const ByteArray alias = bytes({0x13, 't', 'e', 's', 't', '.', 'N', 'o', 'd', 'e'});
    // Every input breaks one rule. For example 0x0A 0x05 has the object bit set and the traits bit
    // clear, which leaves traits index 1 in an empty table. The byte array with header 0x09
    // announces four bytes and brings two. The self-reference case names object 0 while that
    // object's body is still being read.
    const std::vector<Case> cases = {
        {"unknown class", append(bytes({0x0A, 0x07, 0x0D, 'n', 'o', 'p', 'e', '.', 'X'}), bytes({0, 0})),
         "unknown class alias \"nope.X\""},
        {"unknown class with a line break", bytes({0x0A, 0x07, 0x05, 'a', '\n'}), "unknown class alias \"a\\x0A\""},
        {"typed sealed object", bytes({0x0A, 0x13, 0x03, 'T', 0x03, 'a', 0x04, 0x01}), "unknown class alias \"T\""},
        {"externalizable with members", append(bytes({0x0A, 0x17}), alias), "externalizable traits with members"},
        {"string reference past the table", bytes({0x06, 0x02}), "string reference 1 out of range"},
        {"object reference past the table", bytes({0x0A, 0x00}), "object reference 0 out of range"},
        {"traits reference past the table", bytes({0x0A, 0x05}), "traits reference 1 out of range"},
        {"reference to a plain array", bytes({0x09, 0x03, 0x01, 0x09, 0x00}), "reference to a plain array"},
        {"object inside its own body", append(append(bytes({0x0A, 0x07}), alias), bytes({0, 0, 0, 1, 0, 0, 0, 1, 0x0A, 0x00})),
         "refers to itself"},
        {"count beyond the input", bytes({0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}), "truncated"},
        {"string beyond the input", bytes({0x06, 0xBF, 0xFF, 0xFF, 0xFF, 'a'}), "truncated"},
        {"byte array beyond the input", bytes({0x0C, 0x09, 1, 2}), "truncated"},
        {"associative array", bytes({0x09, 0x01, 0x03, 'k', 0x04, 0x01, 0x01}), "associative"},
        {"date marker", bytes({0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}), "unsupported AMF3 marker 0x08"},
        {"vector marker", bytes({0x0D, 0x01}), "unsupported AMF3 marker 0x0D"},
        {"XML inside plain data", bytes({0x09, 0x03, 0x01, 0x0B, 0x01}), "only plain data"},
        {"wrong class in a body", append(append(bytes({0x0A, 0x07}), alias), bytes({0, 0, 0, 1, 0, 0, 0, 1, 0x04, 0x01})),
         "expected a node"},
        {"empty input", bytes({}), "truncated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Amf3Reader r(c.input, registry());
        // Damaged input makes the reader report through ok() and error(); the call itself returns
        // normally, so callers must check ok() before they use the value.
        r.readObject();
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error().find(c.reason), std::string::npos) << r.error();
        // Failure is sticky and reads nothing further.
        const std::size_t at = r.position();
        EXPECT_EQ(r.readInt(), 0);
        EXPECT_EQ(r.position(), at);
    }
}

// A reader made without a registry accepts no class at all, even one that the writer has just
// written. In a registry an alias belongs to one entry: adding it again throws, and asking for an
// unknown one gives null.
TEST(Amf3Codec, RegisteredClassesOnlyAndOnlyFromTheirRegistry) {
    Amf3Writer w;
    w.writeObject(std::shared_ptr<const IExternalizable>(node(1)));
    Amf3Reader plainOnly(w.data());
    plainOnly.readObject();
    EXPECT_FALSE(plainOnly.ok());
    EXPECT_NE(plainOnly.error().find("unknown class alias \"test.Node\""), std::string::npos);

    ExternalizableRegistry reg;
    reg.add<TestNode>("a");
    EXPECT_THROW(reg.add<TestNode>("a"), IllegalOperationError);
    EXPECT_EQ(reg.create("b"), nullptr);
}

TEST(Amf3Codec, ReferencesCannotMultiplyDataWithoutBound) {
    // One 1000-byte string, then 2000 references to it: 2 MB from 5 KB.
    ByteArray input = bytes({0x09, 0x9F, 0x23, 0x01, 0x06, 0x8F, 0x51});  // 2001 items; a 1000-byte string
    // The headers above hold these sizes: 0x9F 0x23 is 31 * 128 + 35 = 4003, or 2001 items with
    // the inline bit, and 0x8F 0x51 is 2001, or 1000 bytes.
    input.insert(input.end(), 1000, 'x');
    for (int i = 0; i < 2000; ++i) input = append(input, bytes({0x06, 0x00}));
    Amf3Reader generous(input);
    EXPECT_EQ(generous.readObject().plain.size(), 2001u);
    EXPECT_TRUE(generous.ok()) << generous.error();
    // The third argument limits the decoded size and not the input size. The input is about 5 KB,
    // but its strings add up to 2001 * 1000 bytes, well over the 1 MiB allowed here.
    Amf3Reader capped(input, ExternalizableRegistry::none(), 1024 * 1024);
    capped.readObject();
    EXPECT_FALSE(capped.ok());
    EXPECT_NE(capped.error().find("decoded data larger"), std::string::npos) << capped.error();
}

TEST(Amf3Codec, EveryTruncationFailsCleanly) {
    auto root = node(1);
    auto child = node(2);
    child->blobs = {std::make_shared<const ByteArray>(bytes({9, 8, 7}))};
    // The repeated child puts an object reference into the stream, so the cuts also fall around
    // references and not only inside inline data.
    root->children = {child, child, node(3)};
    Amf3Writer w;
    w.writeObject(std::shared_ptr<const IExternalizable>(root));
    Value plain = Value::map();
    plain["key"] = Value::List{1, 300000, 1.5, "text", "text", true};
    w.writeObject(plain);
    w.writeXML("<x/>");
    w.writeInt(5);
    w.writeUTF("tail");
    const ByteArray whole = w.take();

    // Must read the same five items in the order in which they were written. It needs no checks in
    // between, because a failed reader stays failed through the later calls.
    auto readAll = [](Amf3Reader& r) {
        r.readObject();
        r.readObject();
        r.readObject();
        r.readInt();
        r.readUTF();
    };
    Amf3Reader full(whole, registry());
    readAll(full);
    ASSERT_TRUE(full.ok()) << full.error();
    // Tries every proper prefix, from no bytes to all but the last. The complete input was
    // accepted just before, so each failure here comes from the cut alone.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        Amf3Reader r(std::span<const std::uint8_t>(whole.data(), cut), registry());
        readAll(r);
        EXPECT_FALSE(r.ok()) << "cut at " << cut;
    }
}
