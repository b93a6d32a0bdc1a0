#pragma once
// The five small fishes that swim along curves across the menu scenery.

#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/ingame/SmallHappyFish.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class BgHappyFishes {
public:
    // Needs the shared pools and the stage metrics.
    BgHappyFishes();
    ~BgHappyFishes();
    BgHappyFishes(const BgHappyFishes&) = delete;
    BgHappyFishes& operator=(const BgHappyFishes&) = delete;

    gstage::GSpriteElementary* _getGraphics() { return m_graphics; }
    void _update();

    const std::vector<std::unique_ptr<SmallHappyFish>>& _fishies() const { return m_fishies; }

private:
    void o_addFish(std::int32_t startX, std::int32_t startY, std::int32_t endX, std::int32_t endY, std::int32_t ancherX,
                   std::int32_t ancherY, double offsetSpeed = 1);

    gstage::GSpriteElementary* m_graphics;
    std::vector<std::unique_ptr<SmallHappyFish>> m_fishies;
};

}  // namespace morvi::graphics
