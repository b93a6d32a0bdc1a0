/*
 * Builds a frame of four stretched lines and twenty-one fish on one GUI sprite, then fades and
 * drifts them. _visible puts that sprite on the GUI layer or takes it off, while _active only
 * chooses where the alpha heads. _update does the moving, so without regular calls neither the
 * fade nor the fish advance. The sprites come from StaticManager and go back to it on destruction.
 */
#include "mainMenu/levelSelector/GoldCorner.h"

#include <numbers>

#include "config/BitmapkontextNames.h"
#include "foundation/ScreenMetrics.h"
#include "gui/StaticManager.h"

namespace morvi::mainMenu {

using config::BitmapkontextNames;
using gui::StaticManager;

namespace {

constexpr int SMALL_FISH = 20;
constexpr double OFF_LEFT = -100;
constexpr double FADE_IN = 7;
constexpr double FADE_OUT = 2;
// The fade approaches zero without reaching it, so anything below this is cut to 0.
constexpr double ALPHA_FLOOR = 0.03;

// Down to the window's bottom: the frame runs along the edges the player sees.
double stageHeight() { return foundation::ScreenMetrics::_windowDesignHeight(); }

}  // namespace

GoldCorner::GoldCorner(gui::GUIManager& guiManager, std::function<double()> random)
    : m_guiManager(guiManager), m_random(std::move(random)), m_graphics(StaticManager::_getSpriteGUI(0)) {
    m_graphics->alpha(0);
    m_graphics->mouseChildren(false);
    const double w = foundation::ScreenMetrics::_stageDesignWidth();
    const double h = stageHeight();
    struct Line {
        double length, rotation, dx, dy;
    };
    const Line lines[] = {{w, 0, 0, -h / 2}, {w, 0, 0, h / 2}, {h, std::numbers::pi / 2, -w / 2, 0},
                          {h, std::numbers::pi / 2, w / 2, 0}};
    for (const Line& line : lines) {
        auto* sprite = StaticManager::_getSpriteTextured(BitmapkontextNames::goldLine);
        sprite->_width(line.length);
        sprite->_height(8);
        sprite->rotation(line.rotation);
        // Centred on the window rather than on the stage above the banner
        // strip, so the bottom line lies on the window's bottom edge.
        sprite->x(w / 2 + line.dx);
        sprite->y(h / 2 + line.dy);
        m_graphics->addChild(*sprite);
        m_lines.push_back(sprite);
    }
    // The last pass makes the single big fish, which is therefore added above the small ones.
    for (int i = 0; i <= SMALL_FISH; ++i) {
        const bool big = i == SMALL_FISH;
        auto* sprite =
            StaticManager::_getSpriteTextured(big ? BitmapkontextNames::goldFishBig : BitmapkontextNames::goldFishSmall);
        // Small fish get 0.5 to just under 3.5 units per update, and size and alpha follow speed:
        // at 1.75 the scale is 0.6 and the alpha 0.36, so slow fish look further away.
        const double speed = big ? 1 : m_random() * 3 + 0.5;
        const double scale = big ? 1.5 : speed / 3.5 * 1.2;
        sprite->blendMode(platform::BlendMode::Add);
        sprite->_setScale(scale, scale);
        sprite->alpha(big ? 0.8 : 0.6 * scale);
        sprite->x(m_random() * w);
        sprite->y(m_random() * h);
        m_graphics->addChild(*sprite);
        m_fishes.push_back({sprite, speed});
    }
}

GoldCorner::~GoldCorner() {
    // Takes the graphics off the layer if they are still on it, before the sprites are given back.
    _visible(false);
    m_graphics->removeChildren();
    for (auto* line : m_lines) StaticManager::_setSprite(line);
    for (const Fish& fish : m_fishes) StaticManager::_setSprite(fish.sprite);
    StaticManager::_setSpriteGUI(m_graphics);
}

void GoldCorner::_active(bool active) { m_active = active; }

void GoldCorner::_visible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    if (visible)
        m_guiManager._getLayer()._addChild(m_graphics);
    else
        m_guiManager._getLayer()._removeChild(m_graphics);
}

void GoldCorner::_update() {
    const double target = m_active ? 1 : 0;
    double alpha = m_graphics->alpha();
    // Each update covers a seventh of the gap when fading in and half of it when fading out. From
    // 1 the way out runs 0.5, 0.25, 0.125, 0.0625, 0.03125 and then 0, six updates in all.
    alpha += (target - alpha) / (m_active ? FADE_IN : FADE_OUT);
    if (alpha < ALPHA_FLOOR) alpha = 0;
    m_graphics->alpha(alpha);
    const double w = foundation::ScreenMetrics::_stageDesignWidth();
    const double h = stageHeight();
    for (const Fish& fish : m_fishes) {
        fish.sprite->x(fish.sprite->x() - fish.speed);
        // A fish re-enters 100 units beyond the right edge at a new random height, so the jump
        // happens outside the window.
        if (fish.sprite->x() < OFF_LEFT) {
            fish.sprite->x(w - OFF_LEFT);
            fish.sprite->y(m_random() * h);
        }
    }
}

}  // namespace morvi::mainMenu
