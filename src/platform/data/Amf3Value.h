#pragma once
// One value read from an AMF3 stream: plain data, an XML text, a byte array or
// an object of a registered class.

#include <memory>
#include <string>

#include "platform/data/ByteArray.h"
#include "platform/data/IExternalizable.h"
#include "platform/data/Value.h"

namespace morvi::platform {

struct Amf3Value {
    enum class Kind { Plain, Xml, Bytes, Object };

    Kind kind = Kind::Plain;
    Value plain;      // Plain: undefined and null both read as null
    std::string xml;  // Xml: the UTF-8 text
    ByteArrayPtr bytes;
    std::shared_ptr<IExternalizable> object;
};

}  // namespace morvi::platform
