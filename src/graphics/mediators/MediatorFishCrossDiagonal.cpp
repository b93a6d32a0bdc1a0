/*
 * Follows a mine from creation to removal with the base class's view helpers, and replaces the
 * base explosion with two effects and a sound named here. These do not come from the animation
 * table, so the burst also plays when no table is set.
 */
#include "graphics/mediators/MediatorFishCrossDiagonal.h"

#include "graphics/animations/ExplosionFishCrossClassicDiagonal.h"
#include "graphics/ingame/AbstractFishBasic.h"
#include "graphics/ingame/AnimationExplosion2.h"
#include "graphics/mediators/ClickOnFishAnimation.h"
#include "soundEngine/SoundModel.h"

namespace morvi::graphics {

void MediatorFishCrossDiagonal::o_entityCreated(const engine::SettingsPtr& record) {
    AbstractInteractive* view = o_makeView(record);
    if (!view) return;
    // No entrance is played during a rebuild, so the texture is made opaque directly.
    if (!m_show)
        if (auto* fish = dynamic_cast<AbstractFishBasic*>(view); fish && fish->m_fishTexture) fish->m_fishTexture->alpha(1);
    o_listenPress(*view);
}

void MediatorFishCrossDiagonal::o_entityChangeStatus(const engine::SettingsPtr& record) {
    o_refreshView(record);
    // A status change that leaves no lives refreshes the view without the grow sound.
    if (o_hasLives(record)) soundEngine::SoundModel::_playSound("mineUp");
}

void MediatorFishCrossDiagonal::o_entityRemove(const engine::SettingsPtr& record) { o_takeViewOff(record); }

void MediatorFishCrossDiagonal::o_entityDestroyInEngine(const engine::SettingsPtr& record, bool /*addToCombo*/,
                                                 bool overrideGraphics) {
    // False means that this handler shows and plays nothing; the view is still taken off by
    // o_entityRemove.
    if (!overrideGraphics) return;
    o_playAt(std::make_unique<ExplosionFishCrossClassicDiagonal>(), o_pixelX(record), o_pixelY(record));
    soundEngine::SoundModel::_playSound("mineExplosion");
    o_playAt(std::make_unique<AnimationExplosion2>(), o_pixelX(record), o_pixelY(record));
}

void MediatorFishCrossDiagonal::o_engineClickOn(const engine::SettingsPtr& record) {
    o_playAt(std::make_unique<ClickOnFishAnimation>(), o_pixelX(record), o_pixelY(record));
    MediatorGraphicsManager::o_engineClickOn(record);
}

}  // namespace morvi::graphics
