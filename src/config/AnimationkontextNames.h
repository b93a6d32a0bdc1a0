#pragma once
// The animation ids of the game's frame animations, one field per animation,
// named by its first frame. -1 until the texture atlases are loaded.

#include <cstdint>
#include <map>
#include <string_view>

namespace morvi::config {

class AnimationkontextNames {
public:
    AnimationkontextNames() = delete;

    // Every field by its name.
    static const std::map<std::string_view, std::int32_t*>& _fields();

    static inline std::int32_t boomClassic_000 = -1;
};

}  // namespace morvi::config
