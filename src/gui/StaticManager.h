#pragma once
// The pools every part of the game shares (sprites, GUI sprites, planes) and
// the one shared tween manager that runs every tween outside the in-game
// stage: the GUI's, the menus' and the dialogs'. The tween manager exists from
// first use; the pools from _init, which runs once at start-up, before any
// sprite is taken. _update advances the shared tweens once per frame.

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/GTweenManager.h"
#include "foundation/GTweenRef.h"
#include "foundation/ITransform.h"
#include "gstage/GSpriteElementary.h"
#include "gstage/Plane.h"
#include "gui/GSpriteGUI.h"
#include "gui/PoolGSpriteElementary.h"
#include "gui/PoolGSpriteGUI.h"
#include "gui/PoolPlane.h"
#include "platform/render/Texture.h"

namespace morvi::gui {

class StaticManager {
public:
    static constexpr std::int32_t SPRITE_POOL_SIZE = 150;
    static constexpr std::int32_t SPRITE_POOL_STEP = 50;
    static constexpr std::int32_t GUI_POOL_SIZE = 50;
    static constexpr std::int32_t GUI_POOL_STEP = 50;
    static constexpr std::int32_t PLANE_POOL_SIZE = 10;
    static constexpr std::int32_t PLANE_POOL_STEP = 10;

    StaticManager() = delete;

    // Builds the three pools; random (uniform in [0, 1)) gives the planes
    // their starting phase. A second call raises IllegalOperationError: the
    // sprites already out belong to the pools.
    static void _init(std::function<double()> random);

    // The gets raise IllegalOperationError before _init.
    static gstage::GSpriteElementary* _getSprite(std::shared_ptr<platform::Texture> texture = nullptr);
    // With the texture of that id from the texture database.
    static gstage::GSpriteElementary* _getSpriteTextured(std::int32_t textureID);
    // Detached, cleaned and pooled again; none is ignored.
    static void _setSprite(gstage::GSpriteElementary* texture);
    static GSpriteGUI* _getSpriteGUI(std::int32_t layerId = 0, std::shared_ptr<platform::Texture> texture = nullptr,
                                     std::int32_t depth = 0);
    static void _setSpriteGUI(GSpriteGUI* sprite);
    static gstage::Plane* _getPlane(std::shared_ptr<platform::Texture> texture = nullptr);
    static void _setPlane(gstage::Plane* texture);

    // Tweens on the shared manager; durations in frames.
    static foundation::GTweenRef _getGTween(foundation::ITransform* transformObject, std::int32_t duration = 30,
                                            bool onCompletedAutoRemoveTween = false, std::int32_t repeatType = 0,
                                            std::int32_t repeatTimes = 0);
    // A targetless tween used as a frame timer.
    static foundation::GTweenRef _getGTweenEmpty(std::int32_t startDelay, std::int32_t duration = 30,
                                                 bool once = true);

    // Unless paused, the shared tweens advance one frame.
    static void _update();
    static void _pause(bool pause);

    static foundation::GTweenManager& _getTweenManager();
    // Null before _init.
    static const PoolGSpriteElementary* spritePool();
    static const PoolGSpriteGUI* guiSpritePool();
    static const PoolPlane* planePool();

private:
    struct Pools;
    static Pools& o_pools();
};

}  // namespace morvi::gui
