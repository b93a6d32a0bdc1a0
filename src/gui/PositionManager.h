#pragma once
// Places screens, dialogs and buttons by position id instead of fixed pixels.
// Start-up installs the table first and then makes the calculator from the
// screen metrics; both stay for the whole run.

#include <cstdint>
#include <memory>
#include <optional>

#include "gui/PositionPlaceManager.h"
#include "gui/PositionsDefinition.h"
#include "platform/render/Node.h"

namespace morvi::gui {

class PositionManager {
public:
    PositionManager() = delete;

    // Null before _init.
    static inline std::shared_ptr<PositionPlaceManager> m_positionRelative;

    // The layout size is the stage size divided by zoom.
    static void _init(std::int32_t stageWidth, std::int32_t stageHeight, double zoom);
    // Replaces the installed table; none uninstalls (for a fresh start in tests).
    static void _setDefinitions(std::optional<PositionsDefinition::Definitions> definitions);

    // Both raise IllegalOperationError without a table, and for a known id
    // before _init or with a type of the other axis. An unknown id leaves
    // the node alone (offsets included) and gives (0, 0).
    static void _setPosition(std::int32_t id, platform::Node& node, double offsetX = 0, double offsetY = 0);
    static PositionPlaceManager::Point _getPosition(std::int32_t id);

private:
    // The record of the id, or null; raises without a table or calculator.
    static const PositionType* o_record(std::int32_t id);
    static inline std::optional<PositionsDefinition::Definitions> s_definitions;
};

}  // namespace morvi::gui
