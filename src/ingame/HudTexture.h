#pragma once
// Texture lookup for the in-game HUD that survives a missing atlas sprite:
// an id that the atlases never filled (-1) or that lies out of range gives
// none, with one line in the debug output, so the HUD shows an empty
// picture instead of stopping the game.

#include <cstdint>
#include <memory>

#include "platform/render/Texture.h"

namespace morvi::ingame {

class HudTexture {
public:
    HudTexture() = delete;

    static std::shared_ptr<platform::Texture> _get(std::int32_t textureId);

    // The HUD's flare scales were set for a flare picture this many design
    // units wide; ours is drawn larger, so a scale is multiplied by this
    // share of its width (1 without a picture).
    static constexpr double FLARE_SIDE = 24;
    static double _flareFactor(const std::shared_ptr<platform::Texture>& flare);
};

}  // namespace morvi::ingame
