/*
 * Turns the engine's signals about a time bomb into a view on the stage, a refresh on each status
 * change, and smoke with a flash on its destroy. The destroy hook only adds effects; taking the
 * view off the stage is left to the remove hook.
 */
#include "graphics/mediators/MediatorRelease4TimeBomb.h"

#include "graphics/ingame/AnimationExplosion.h"
#include "graphics/ingame/SmokeCircleBoom.h"
#include "soundEngine/SoundModel.h"

namespace morvi::graphics {

void MediatorRelease4TimeBomb::o_entityCreated(const engine::SettingsPtr& record) {
    AbstractInteractive* view = o_makeView(record);
    if (!view) return;
    // Heard, and nothing is done: a time bomb cannot be tapped.
    if (auto* press = view->_signalDownClick()) press->add([](engine::IInteractive*, bool) {});
}

void MediatorRelease4TimeBomb::o_entityChangeStatus(const engine::SettingsPtr& record) {
    o_refreshView(record);
    // A change that leaves no lives is shown in silence.
    if (o_hasLives(record)) soundEngine::SoundModel::_playSoundFromFactoryID(4);
}

void MediatorRelease4TimeBomb::o_entityRemove(const engine::SettingsPtr& record) { o_takeViewOff(record); }

// The base version is not called, so neither flag is read and the skin's explosion is not
// requested.
void MediatorRelease4TimeBomb::o_entityDestroyInEngine(const engine::SettingsPtr& record, bool /*addToCombo*/,
                                                bool /*overrideGraphics*/) {
    o_playAt(std::make_unique<SmokeCircleBoom>(3, 1, 5, 1, 80, 1, 1, 1, 1, 60, 2), o_pixelX(record), o_pixelY(record));
    o_playAt(std::make_unique<AnimationExplosion>(), o_pixelX(record), o_pixelY(record));
    soundEngine::SoundModel::_playSoundFromFactoryID(3);
}

}  // namespace morvi::graphics
