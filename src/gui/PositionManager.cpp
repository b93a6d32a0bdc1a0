/*
 * Looks an id up in one static table and hands the record found to one shared calculator, which
 * does the arithmetic. Both statics must be installed before a known id can be placed: the table
 * through _setDefinitions, the calculator through _init.
 */
#include "gui/PositionManager.h"

#include "platform/data/IllegalOperationError.h"

namespace morvi::gui {

void PositionManager::_init(std::int32_t stageWidth, std::int32_t stageHeight, double zoom) {
    m_positionRelative = std::make_shared<PositionPlaceManager>(stageWidth, stageHeight, zoom);
}

void PositionManager::_setDefinitions(std::optional<PositionsDefinition::Definitions> definitions) {
    s_definitions = std::move(definitions);
}

const PositionType* PositionManager::o_record(std::int32_t id) {
    if (!s_definitions) throw platform::IllegalOperationError("Neni su nasetovane settiny na dane CSS");
    const auto it = s_definitions->find(id);
    if (it == s_definitions->end()) return nullptr;
    // Tested after the lookup, so an unknown id returns null even before _init.
    if (!m_positionRelative) throw platform::IllegalOperationError("PositionManager: _init not called");
    return &it->second;
}

void PositionManager::_setPosition(std::int32_t id, platform::Node& node, double offsetX, double offsetY) {
    const PositionType* record = o_record(id);
    if (!record) return;
    m_positionRelative->_setPosition(*record, node);
    // Added to whatever the node holds by now, so on an axis of type _NONE the offset moves the
    // node on from where it was, again with each call.
    node.x(node.x() + offsetX);
    node.y(node.y() + offsetY);
}

PositionPlaceManager::Point PositionManager::_getPosition(std::int32_t id) {
    const PositionType* record = o_record(id);
    if (!record) return {0, 0};
    return m_positionRelative->_getPosition(*record);
}

}  // namespace morvi::gui
