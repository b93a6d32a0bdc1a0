/*
 * Makes and refreshes views like the other mediators, but on removal leaves the view on the stage
 * to fade.
 */
#include "graphics/mediators/MediatorFishShot.h"

#include "engine/core/vo/FishShotVO.h"

namespace morvi::graphics {

void MediatorFishShot::o_entityCreated(const engine::SettingsPtr& record) {
    o_makeView(record);
}

void MediatorFishShot::o_entityChangeStatus(const engine::SettingsPtr& record) {
    o_refreshView(record);
}

void MediatorFishShot::o_entityRemove(const engine::SettingsPtr& record) {
    engine::IInteractive* interactive = record->_interactive;
    if (!interactive) return;
    // Unlinked first, so later refreshes skip the fading view.
    record->_interactive = nullptr;
    const auto* shot = dynamic_cast<const engine::FishShotVO*>(record.get());
    // A record of another type counts as still inside the grid.
    interactive->_getGraphics()->_fadeOut(shot && shot->_outOfGrid);
}

}  // namespace morvi::graphics
