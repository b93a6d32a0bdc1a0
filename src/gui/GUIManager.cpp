/*
 * Creates the layer manager at construction, passing the three arguments on unchanged.
 */
#include "gui/GUIManager.h"

namespace morvi::gui {

GUIManager::GUIManager(std::int32_t bandSize, const std::vector<std::int32_t>& ids, GSpriteGUI* root)
    : m_layer(std::make_unique<LayerManagerGUI>(bandSize, ids, root)) {}

}  // namespace morvi::gui
