/*
 * Passes the manager's signals to the base view helpers and never connects a press, so taps start
 * nothing here.
 */
#include "graphics/mediators/MediatorFishRock.h"



namespace morvi::graphics {

void MediatorFishRock::o_entityCreated(const engine::SettingsPtr& record) {
    o_makeView(record);
}

void MediatorFishRock::o_entityChangeStatus(const engine::SettingsPtr& record) {
    o_refreshView(record);
}

void MediatorFishRock::o_entityRemove(const engine::SettingsPtr& record) { o_takeViewOff(record); }

}  // namespace morvi::graphics
