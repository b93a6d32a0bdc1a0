#pragma once
// A showcase of the renderer (--demo-scene): generated pictures as sprites,
// a swaying mesh, additive and screen blends, colour multipliers of 2 and
// 0.5, desaturation, a turned and mirrored sprite, trimmed atlas sprites on
// their pivots and a clipped group. Not game content.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Renderer.h"

namespace morvi::platform {

class DemoScene {
public:
    // Registers its textures (ids "demo_...") and puts its nodes under the
    // renderer's root, scaled to fit width x height.
    DemoScene(Renderer& renderer, std::int32_t width, std::int32_t height);
    ~DemoScene();
    DemoScene(const DemoScene&) = delete;
    DemoScene& operator=(const DemoScene&) = delete;

private:
    Node& o_node(Node& parent, const std::shared_ptr<Texture>& texture, double x, double y);

    Renderer& m_renderer;
    std::vector<std::unique_ptr<Node>> m_nodes;
    std::uint64_t m_draws = 0;
};

}  // namespace morvi::platform
