/*
 * Creates, refreshes and removes views through the base helpers and connects the press only when
 * the skin supplied a view; status changes make no sound.
 */
#include "graphics/mediators/MediatorFishLaser.h"



namespace morvi::graphics {

void MediatorFishLaser::o_entityCreated(const engine::SettingsPtr& record) {
    AbstractInteractive* view = o_makeView(record);
    if (!view) return;
    o_listenPress(*view);
}

void MediatorFishLaser::o_entityChangeStatus(const engine::SettingsPtr& record) {
    o_refreshView(record);
}

void MediatorFishLaser::o_entityRemove(const engine::SettingsPtr& record) { o_takeViewOff(record); }

}  // namespace morvi::graphics
