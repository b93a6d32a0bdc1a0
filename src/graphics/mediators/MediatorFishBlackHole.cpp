/*
 * Turns the manager's signals into a tappable view, a sound on growth and a marker on an accepted
 * tap, using the base class's helpers for the view itself.
 */
#include "graphics/mediators/MediatorFishBlackHole.h"

#include "graphics/ingame/AbstractFishBasic.h"
#include "graphics/mediators/ClickOnFishAnimation.h"
#include "soundEngine/SoundModel.h"

namespace morvi::graphics {

void MediatorFishBlackHole::o_entityCreated(const engine::SettingsPtr& record) {
    AbstractInteractive* view = o_makeView(record);
    if (!view) return;
    // With the entrance off, the texture is set to full opacity here so that the piece shows at
    // once.
    if (!m_show)
        if (auto* fish = dynamic_cast<AbstractFishBasic*>(view); fish && fish->m_fishTexture) fish->m_fishTexture->alpha(1);
    o_listenPress(*view);
}

void MediatorFishBlackHole::o_entityChangeStatus(const engine::SettingsPtr& record) {
    o_refreshView(record);
    // Silent when the record has no lives left.
    if (o_hasLives(record)) soundEngine::SoundModel::_playSoundFromFactoryID(4);
}

void MediatorFishBlackHole::o_entityRemove(const engine::SettingsPtr& record) { o_takeViewOff(record); }

void MediatorFishBlackHole::o_engineClickOn(const engine::SettingsPtr& record) {
    o_playAt(std::make_unique<ClickOnFishAnimation>(), o_pixelX(record), o_pixelY(record));
    MediatorGraphicsManager::o_engineClickOn(record);
}

}  // namespace morvi::graphics
