#pragma once
// The renderer without a GPU: the same scene walk, batching and pointer
// routing, drawing nothing. Logic tests, sanitizer builds and the headless
// game use it; lastFrame() shows what a GPU would have been asked to draw.

#include <cstdint>

#include "platform/render/Renderer.h"

namespace morvi::platform {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(Stage& stage) : Renderer(stage) {}

    std::uint64_t framesDrawn() const { return m_frames; }

protected:
    bool o_start(std::string&) override { return true; }
    void o_draw(const DrawList&) override { ++m_frames; }

private:
    std::uint64_t m_frames = 0;
};

}  // namespace morvi::platform
