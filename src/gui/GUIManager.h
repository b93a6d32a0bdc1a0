#pragma once
// Holds the one GUI layer manager, which dialogs and widgets reach through
// _getLayer() to show and hide their sprites.

#include <cstdint>
#include <memory>
#include <vector>

#include "gui/GSpriteGUI.h"
#include "gui/LayerManagerGUI.h"

namespace morvi::gui {

class GUIManager {
public:
    // As LayerManagerGUI: band size, layer ids bottom first, the root sprite (not owned).
    GUIManager(std::int32_t bandSize, const std::vector<std::int32_t>& ids, GSpriteGUI* root);
    GUIManager(const GUIManager&) = delete;
    GUIManager& operator=(const GUIManager&) = delete;

    LayerManagerGUI& _getLayer() const { return *m_layer; }

private:
    std::unique_ptr<LayerManagerGUI> m_layer;
};

}  // namespace morvi::gui
