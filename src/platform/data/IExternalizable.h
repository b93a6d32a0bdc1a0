#pragma once
// A class that writes and reads its own AMF3 body. Its alias names it in the
// stream; a reader creates it only when the alias is registered.

#include <string_view>

namespace morvi::platform {

class Amf3Reader;
class Amf3Writer;

class IExternalizable {
public:
    virtual ~IExternalizable() = default;

    virtual std::string_view alias() const = 0;
    virtual void writeExternal(Amf3Writer& output) const = 0;
    // Reports a body it cannot use through output.fail(); never throws on bad input.
    virtual void readExternal(Amf3Reader& input) = 0;
};

}  // namespace morvi::platform
