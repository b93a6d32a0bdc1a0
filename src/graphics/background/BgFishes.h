#pragma once
// The two big fishes of the menu scenery.

#include <memory>
#include <vector>

#include "graphics/background/BigAngryFish.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class BgFishes {
public:
    // Needs the shared sprite pool.
    BgFishes();
    ~BgFishes();
    BgFishes(const BgFishes&) = delete;
    BgFishes& operator=(const BgFishes&) = delete;

    gstage::GSpriteElementary* _getGraphics() { return m_graphics; }
    void _update();

    const std::vector<std::unique_ptr<BigAngryFish>>& _fishies() const { return m_fishies; }

private:
    gstage::GSpriteElementary* m_graphics;
    std::vector<std::unique_ptr<BigAngryFish>> m_fishies;
};

}  // namespace morvi::graphics
