#pragma once
// Pictures and renderers for the scene-graph tests.

#include <cstdint>

#include "platform/render/NullRenderer.h"
#include "platform/render/Picture.h"

namespace morvi::platform::test {

inline Picture solidPicture(int w, int h, std::uint32_t rgba = 0xFFFFFFFF) {
    Picture p(w, h);
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
        p.rgba[i] = static_cast<std::uint8_t>(rgba >> 24);
        p.rgba[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        p.rgba[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        p.rgba[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return p;
}

// A started null renderer over a stage of 200 x 100.
struct NullScene {
    Stage stage;
    NullRenderer renderer{stage};
    NullScene() {
        stage.setSize(200, 100);
        renderer.start(RendererConfig{});
    }
};

}  // namespace morvi::platform::test
