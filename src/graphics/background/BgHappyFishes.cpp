/*
 * Sends five fishes along curved paths written in stage units. o_addFish turns each path into
 * zoomed pixels and derives its duration, and _update only steps the fishes.
 */
#include "graphics/background/BgHappyFishes.h"

#include <cmath>

#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

using foundation::Constants;
using foundation::ScreenMetrics;

namespace {

// The cast cuts towards zero: -50 at zoom 1.25 is -62.5 and becomes -62.
std::int32_t zoomed(std::int32_t v) {
    const double zoom = ScreenMetrics::_cameraZoom();
    return static_cast<std::int32_t>(v * zoom);
}

}  // namespace

BgHappyFishes::BgHappyFishes() : m_graphics(gui::StaticManager::_getSprite()) {
    const auto W = Constants::_STAGE_WIDTH;
    const auto H = Constants::_STAGE_HEIGHT;
    o_addFish(0, H, W + 50, -50, 100, 100);
    o_addFish(100, H, W - 100, -50, 70, 70);
    o_addFish(W, H, W, -50, H + 150, H / 2);
    o_addFish(W + 50, H + 100, W + 100, 0, W - 200, H / 2);
    // The factor 0.8 cuts this fish's duration by a fifth.
    o_addFish(W + 50, H, -80, -80, H / 2, H, 0.8);
}

BgHappyFishes::~BgHappyFishes() {
    // Each fish is disposed before it is destroyed, and the container goes back last.
    for (auto& fish : m_fishies) fish->_dispose();
    m_fishies.clear();
    gui::StaticManager::_setSprite(m_graphics);
}

void BgHappyFishes::o_addFish(std::int32_t startX, std::int32_t startY, std::int32_t endX, std::int32_t endY,
                              std::int32_t ancherX, std::int32_t ancherY, double offsetSpeed) {
    startX = zoomed(startX);
    startY = zoomed(startY);
    endX = zoomed(endX);
    endY = zoomed(endY);
    ancherX = zoomed(ancherX);
    ancherY = zoomed(ancherY);
    auto fish = std::make_unique<SmallHappyFish>();
    fish->_ancherPoint = foundation::GTween::Point{static_cast<double>(ancherX), static_cast<double>(ancherY)};
    fish->_startX = startX;
    fish->_startY = startY;
    fish->_endX = endX;
    fish->_endY = endY;
    // The straight distance stands in for the length of the curve: ends 300 and 400 apart give
    // 500, so a duration of 400, or 320 with an offsetSpeed of 0.8.
    const double chord = std::hypot(endX - startX, endY - startY);
    fish->_duration = static_cast<std::int32_t>(chord * offsetSpeed * 0.8);
    // This has to come before the move, which leaves the local pointer empty.
    m_graphics->addChild(*fish->_getGraphics());
    m_fishies.push_back(std::move(fish));
}

void BgHappyFishes::_update() {
    for (auto& fish : m_fishies) fish->_update();
}

}  // namespace morvi::graphics
