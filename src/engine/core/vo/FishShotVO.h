#pragma once
// A shot in flight: it steps one cell in its direction every period.

#include "engine/core/SettingsVO.h"

namespace morvi::engine {

class FishShotVO final : public SettingsVO {
public:
    std::int32_t _move = 0;        // direction code 0..7
    std::int32_t _timeInTick = 1;  // frames per cell step
    std::int32_t _currentTime = 0; // frames counted since the last step
    bool _outOfGrid = false;       // it left the grid: its view vanishes off the board

    explicit FishShotVO(std::int32_t move = 0, std::int32_t gridX = 0, std::int32_t gridY = 0);

    void _setSettings(const pugi::xml_node& element) override;
    SettingsPtr _clone() const override;

    // The period at this share of the shot speed; diagonals take 1.4142 times longer.
    void _refreshTimeInTick(double speedOffset = 1);
    // One frame: true when the shot is due to step.
    bool _canActionTimeUpdate() {
        if (++_currentTime >= _timeInTick) {
            _currentTime = 0;
            return true;
        }
        return false;
    }

protected:
    void o_writePrototype(pugi::xml_node element) const override;
};

}  // namespace morvi::engine
