#pragma once
// One item of a playlist: its track and its fade and overlap times (ms).

#include <cstdint>
#include <string>
#include <utility>

namespace morvi::soundEngine {

class PlaylistItemDef {
public:
    explicit PlaylistItemDef(std::string soundID, std::int32_t fadeIn = 0, std::int32_t fadeOut = 0,
                             std::int32_t startBefore = 0)
        : _soundID(std::move(soundID)), _fadeIn(fadeIn), _fadeOut(fadeOut), _startBefore(startBefore) {}

    std::string _soundID;
    std::int32_t _fadeIn;
    // 0: no fade-out.
    std::int32_t _fadeOut;
    // How long before the end of the item before it this one starts.
    std::int32_t _startBefore;
};

}  // namespace morvi::soundEngine
