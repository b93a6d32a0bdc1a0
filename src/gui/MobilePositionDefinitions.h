#pragma once
// The game's layout table.

#include "gui/PositionsDefinition.h"

namespace morvi::gui {

class MobilePositionDefinitions : public PositionsDefinition {
public:
    MobilePositionDefinitions();
};

}  // namespace morvi::gui
