#pragma once
// How a node's pixels meet what is already drawn (premultiplied colours):
// None copies, Normal lays over, Add adds, Multiply darkens, Screen lightens,
// Erase cuts the node's shape out of what lies below.

#include <cstdint>

namespace morvi::platform {

enum class BlendMode : std::uint8_t { None, Normal, Add, Multiply, Screen, Erase };

}  // namespace morvi::platform
