/*
 * Keeps three object pools and one tween manager behind static functions, so that callers share
 * them without passing them around. Taking and returning objects goes through ready, which refuses
 * a pool that is not built, and then on to the pool itself. The tween functions do not need _init.
 * The pause flag is read in _update alone, so a pause holds the shared tweens while objects can
 * still be taken and returned.
 */
#include "gui/StaticManager.h"

#include "config/GraphicsDatabase.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::gui {

// The pools are null until _init, but the pause flag can be set before that.
struct StaticManager::Pools {
    bool paused = false;
    std::unique_ptr<PoolGSpriteElementary> sprites;
    std::unique_ptr<PoolGSpriteGUI> guiSprites;
    std::unique_ptr<PoolPlane> planes;
};

namespace {

// Turns use before _init into an exception instead of a null dereference. Returns pass through
// here too, so even giving back a null sprite raises while the pool is missing.
template <class Pool>
Pool& ready(const std::unique_ptr<Pool>& pool) {
    if (!pool) throw platform::IllegalOperationError("shared pools used before StaticManager._init");
    return *pool;
}

}  // namespace

// A function-local static is built on the first call, so it does not matter in which order the
// statics of different files are set up.
StaticManager::Pools& StaticManager::o_pools() {
    static Pools pools;
    return pools;
}

// Held apart from the pools, so a tween can be taken before _init.
foundation::GTweenManager& StaticManager::_getTweenManager() {
    static foundation::GTweenManager manager;
    return manager;
}

void StaticManager::_init(std::function<double()> random) {
    Pools& p = o_pools();
    // The sprite pool doubles as the mark that _init has run.
    if (p.sprites) throw platform::IllegalOperationError("StaticManager._init runs once");
    // Built into a local first: if this constructor throws, the sprite pool is still unset and
    // _init can be called again.
    auto planes = std::make_unique<PoolPlane>(PLANE_POOL_SIZE, PLANE_POOL_STEP, std::move(random));
    p.sprites = std::make_unique<PoolGSpriteElementary>(SPRITE_POOL_SIZE, SPRITE_POOL_STEP);
    p.guiSprites = std::make_unique<PoolGSpriteGUI>(GUI_POOL_SIZE, GUI_POOL_STEP);
    p.planes = std::move(planes);
}

gstage::GSpriteElementary* StaticManager::_getSprite(std::shared_ptr<platform::Texture> texture) {
    return ready(o_pools().sprites)._getObject(std::move(texture));
}

gstage::GSpriteElementary* StaticManager::_getSpriteTextured(std::int32_t textureID) {
    // Fetched before the texture, so a call made too early raises before the texture database is
    // asked.
    PoolGSpriteElementary& pool = ready(o_pools().sprites);
    return pool._getObject(config::GraphicsDatabase::_getTexture(textureID));
}

void StaticManager::_setSprite(gstage::GSpriteElementary* texture) {
    ready(o_pools().sprites)._setObjectToPool(texture);
}

GSpriteGUI* StaticManager::_getSpriteGUI(std::int32_t layerId, std::shared_ptr<platform::Texture> texture,
                                         std::int32_t depth) {
    return ready(o_pools().guiSprites)._getObject(layerId, std::move(texture), depth);
}

void StaticManager::_setSpriteGUI(GSpriteGUI* sprite) { ready(o_pools().guiSprites)._setObjectToPool(sprite); }

gstage::Plane* StaticManager::_getPlane(std::shared_ptr<platform::Texture> texture) {
    return ready(o_pools().planes)._getObject(std::move(texture));
}

void StaticManager::_setPlane(gstage::Plane* texture) { ready(o_pools().planes)._setObjectToPool(texture); }

foundation::GTweenRef StaticManager::_getGTween(foundation::ITransform* transformObject, std::int32_t duration,
                                                bool onCompletedAutoRemoveTween, std::int32_t repeatType,
                                                std::int32_t repeatTimes) {
    return _getTweenManager()._getGTween(transformObject, duration, onCompletedAutoRemoveTween, repeatType,
                                         repeatTimes);
}

foundation::GTweenRef StaticManager::_getGTweenEmpty(std::int32_t startDelay, std::int32_t duration, bool once) {
    return _getTweenManager()._getEmptyTimerGtween(startDelay, duration, once);
}

void StaticManager::_update() {
    // Frames that pass during a pause are dropped here, not made up afterwards.
    if (o_pools().paused) return;
    _getTweenManager()._update();
}

void StaticManager::_pause(bool pause) { o_pools().paused = pause; }

// Reads the pointer without ready, so a missing pool gives null instead of raising. The pool stays
// owned here.
const PoolGSpriteElementary* StaticManager::spritePool() { return o_pools().sprites.get(); }

const PoolGSpriteGUI* StaticManager::guiSpritePool() { return o_pools().guiSprites.get(); }

const PoolPlane* StaticManager::planePool() { return o_pools().planes.get(); }

}  // namespace morvi::gui
