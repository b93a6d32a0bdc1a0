#pragma once
// A sprite of the GUI: it names the GUI layer it asks for and a depth counted
// from the start of that layer's band (which may reach into other bands).
// While it is shown in a layer, changing its layer id, depth or top flag
// places it again at once through the manager's callback.

#include <cstdint>
#include <functional>
#include <memory>

#include "gstage/GSpriteGstage.h"
#include "platform/render/Texture.h"

namespace morvi::gui {

class GSpriteGUI : public gstage::GSpriteGstage {
public:
    using SortCallback = std::function<void(GSpriteGUI*)>;

    explicit GSpriteGUI(std::int32_t layerId = 0, std::int32_t depth = 0);
    ~GSpriteGUI() override;

    // For the GUI pool: depth, layer id and texture, without placing it again.
    void _init2(std::int32_t layerId = 0, std::shared_ptr<platform::Texture> texture = nullptr, std::int32_t depth = 0);

    void _setLayerId(std::int32_t id);
    std::int32_t _getLayerId() const { return m_layerId; }
    void _setDepthAbsolute(std::int32_t depth);
    std::int32_t _getDepthAbsolute() const { return m_depthAbsolute; }
    // Among siblings of equal relative depth: above them (true) or below them.
    // A write places it again even when the value does not change.
    bool _isTop() const { return m_isTop; }
    void _isTop(bool value);

    // Callback none, top flag true, depths and layer id 0, then the stage
    // sprite's reset.
    void _clean() override;

    // The depth within the layer it was placed in; written by the manager.
    std::int32_t _depthRelative = 0;
    // The manager's re-placement while the sprite is in a layer, else none.
    SortCallback _callBackLayerManagerSort;

private:
    void o_sort();

    std::int32_t m_layerId;
    std::int32_t m_depthAbsolute;
    bool m_isTop = true;
};

}  // namespace morvi::gui
