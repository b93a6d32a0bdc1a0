#pragma once
// A pooled sheet that shows its frames on a stage sprite of its own, which
// is what goes into its layer. It steps on every _updateEvery-th pass,
// counting passes from the sheet's first one.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/ITransform.h"
#include "gstage/GSpriteGstage.h"
#include "gstage/IPoolObject.h"
#include "gstage/Sheet.h"
#include "platform/render/Texture.h"

namespace morvi::gstage {

class BasicSheet : public Sheet, public IPoolObject {
public:
    using FrameList = std::vector<std::shared_ptr<platform::Texture>>;

    BasicSheet();
    ~BasicSheet() override;

    // The frames in order; the total frames become its length.
    void _setFrames(const FrameList& frameData);
    const FrameList& _getFrames() const { return m_frames; }

    std::int32_t _layerIndex() const override { return m_layerIndex; }
    void _layerIndex(std::int32_t value) { m_layerIndex = value; }
    GSpriteGstage* _node() override { return m_sprite.get(); }
    foundation::ITransform& _getTransform() { return *m_sprite; }

    // Shows the frame on the sprite. Raises IllegalOperationError for a
    // frame the list does not hold.
    void _systemGoToFrameIndex(std::int32_t frame) override;
    // One pass.
    void _update() override;
    // No frames, the sprite reset, the sheet state at its defaults;
    // _updateEvery, the pass counter and the shown frame stay.
    void _clean() override;

    std::int32_t _updateEvery = 1;

private:
    std::unique_ptr<GSpriteGstage> m_sprite;
    FrameList m_frames;
    std::int32_t m_layerIndex = 0;
    std::int32_t m_passes = 0;
};

}  // namespace morvi::gstage
