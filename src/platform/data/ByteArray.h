#pragma once
// Raw bytes as the data codecs pass them around. A byte array that several
// owners hold (a level's stored bytes, a decoded AMF3 byte array) is shared
// read-only.

#include <cstdint>
#include <memory>
#include <vector>

namespace morvi::platform {

using ByteArray = std::vector<std::uint8_t>;
using ByteArrayPtr = std::shared_ptr<const ByteArray>;

}  // namespace morvi::platform
