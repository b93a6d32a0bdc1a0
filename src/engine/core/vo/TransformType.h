#pragma once
// One fish waiting in the bosses' life-change chain, with the change it gets.

#include <cstdint>

#include "engine/core/SettingsVO.h"

namespace morvi::engine {

class TransformType {
public:
    SettingsPtr _settingsVO;   // the fish (a lives record)
    std::int32_t _lifess = 0;  // the change
    bool _relative = true;     // add the change rather than set it
    bool _circle = false;      // wrap the lives into 1 to 4

    TransformType(SettingsPtr settingsVO, std::int32_t lifess, bool relative, bool circle)
        : _settingsVO(std::move(settingsVO)), _lifess(lifess), _relative(relative), _circle(circle) {}
};

}  // namespace morvi::engine
