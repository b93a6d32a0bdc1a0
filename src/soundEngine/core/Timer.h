#pragma once
// The runtime's millisecond timer, as the sound classes read it.

#include <cstdint>
#include <functional>

namespace morvi::soundEngine {

using Timer = std::function<std::int64_t()>;

}  // namespace morvi::soundEngine
