#pragma once
// The life digit 0 to 5 of a technic view. It takes its node from the
// stage's sprite pool and is never put into the stage's update.

#include <array>
#include <cstdint>
#include <memory>

#include "gstage/Animation.h"
#include "gstage/GSpriteGstage.h"
#include "platform/render/Texture.h"

namespace morvi::graphics {

class Counter : public gstage::Animation {
public:
    Counter();

    // The owner adds it to its own node.
    gstage::GSpriteGstage* _getGraphics() const { return m_digit; }
    // Counts outside 0 to 5 show the nearest digit.
    void _setCount(std::int32_t count);
    void _remove() override;

private:
    gstage::GSpriteGstage* m_digit = nullptr;
    std::array<std::shared_ptr<platform::Texture>, 6> m_textures;
};

}  // namespace morvi::graphics
