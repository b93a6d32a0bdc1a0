/*
 * Gives each new record a tappable view through the base helpers; if the skin has none, the
 * handler stops before connecting a press.
 */
#include "graphics/mediators/MediatorFishBomb.h"



namespace morvi::graphics {

void MediatorFishBomb::o_entityCreated(const engine::SettingsPtr& record) {
    AbstractInteractive* view = o_makeView(record);
    if (!view) return;
    o_listenPress(*view);
}

void MediatorFishBomb::o_entityChangeStatus(const engine::SettingsPtr& record) {
    o_refreshView(record);
}

void MediatorFishBomb::o_entityRemove(const engine::SettingsPtr& record) { o_takeViewOff(record); }

}  // namespace morvi::graphics
