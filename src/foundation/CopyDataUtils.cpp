/*
 * Copies a value by a round trip through an in-memory buffer and throws if reading back fails, so
 * no partial copy is returned.
 */
#include "foundation/CopyDataUtils.h"

#include <limits>

#include "platform/data/Amf3Reader.h"
#include "platform/data/Amf3Writer.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::foundation {

platform::Value CopyDataUtils::_clone(const platform::Value& source) {
    platform::Amf3Writer writer;
    writer.writeObject(source);
    // Our own bytes: no cap on what they may build.
    platform::Amf3Reader reader(writer.data(), platform::ExternalizableRegistry::none(),
                                std::numeric_limits<std::size_t>::max());
    platform::Amf3Value copy = reader.readObject();
    if (!reader.ok()) throw platform::IllegalOperationError("clone failed: " + reader.error());
    // plain is a member, so a bare return would copy the whole structure once more.
    return std::move(copy.plain);
}

}  // namespace morvi::foundation
