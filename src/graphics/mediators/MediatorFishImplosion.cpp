/*
 * Splits a burst over two signals: destruction by the rules marks the record, and the later
 * removal looks for that mark to choose between a loud and a quiet exit.
 */
#include "graphics/mediators/MediatorFishImplosion.h"

#include "graphics/animations/AnimationRandom.h"
#include "graphics/ingame/AnimationExplosion.h"
#include "graphics/ingame/SmokeCircleBoom.h"
#include "soundEngine/SoundModel.h"

namespace morvi::graphics {

void MediatorFishImplosion::o_entityCreated(const engine::SettingsPtr& record) {
    if (AbstractInteractive* view = o_makeView(record)) o_listenPress(*view);
}

void MediatorFishImplosion::o_entityDestroyInEngine(const engine::SettingsPtr& record, bool addToCombo,
                                                    bool overrideGraphics) {
    // Marked even when overrideGraphics is false, so the rings still appear on removal.
    m_bursting.insert(record.get());
    MediatorGraphicsManager::o_entityDestroyInEngine(record, addToCombo, overrideGraphics);
}

void MediatorFishImplosion::o_entityRemove(const engine::SettingsPtr& record) {
    // Erasing while asking keeps the set free of old addresses, which a later record could reuse.
    const bool burst = m_bursting.erase(record.get()) > 0;
    if (burst) soundEngine::SoundModel::_playSoundFromFactoryID(29);
    o_takeViewOff(record);
    if (!burst) return;
    for (int i = 0; i < 5; ++i) {
        // Offsets the effect by whole pixels around the cell: a random value of 0.25 gives 25, and
        // 0.9 gives -40.
        const double x = o_pixelX(record) + static_cast<int>(50 - AnimationRandom::_random() * 100);
        const double y = o_pixelY(record) + static_cast<int>(50 - AnimationRandom::_random() * 100);
        o_playAt(std::make_unique<SmokeCircleBoom>(3, 1, 5, 1, 80, 1, 1, 1, 1, 60, 2), x, y);
        o_playAt(std::make_unique<AnimationExplosion>(), x, y);
    }
}

}  // namespace morvi::graphics
