#pragma once
// The yardstick of the renderer benchmark: textured quads drawn through
// SDL's own renderer, one SDL_RenderGeometry call each, into an offscreen
// target. Not used by the game.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Picture.h"

namespace morvi::platform {

class SdlGeometryReference {
public:
    struct Quad {
        float x[4], y[4];  // corners clockwise from the top-left, target pixels
        float u0, v0, u1, v1;
    };

    // Its own hidden window under SDL's offscreen driver and an SDL renderer
    // (OpenGL ES 2 when there is one) drawing into width x height, with the
    // picture as its one texture, alpha-blended and filtered linearly. Null
    // with the reason in error.
    static std::unique_ptr<SdlGeometryReference> create(std::int32_t width, std::int32_t height,
                                                        const Picture& picture, std::string& error);
    ~SdlGeometryReference();
    SdlGeometryReference(const SdlGeometryReference&) = delete;
    SdlGeometryReference& operator=(const SdlGeometryReference&) = delete;

    // The SDL render driver in use ("opengles2", "software", ...).
    const std::string& driver() const { return m_driver; }
    // Clears, draws every quad white-tinted, and waits until the GPU is done.
    void drawFrame(const std::vector<Quad>& quads);

    struct Key {
    private:
        friend class SdlGeometryReference;
        Key() = default;
    };
    explicit SdlGeometryReference(Key) {}

private:
    void* m_window = nullptr;
    void* m_renderer = nullptr;
    void* m_target = nullptr;
    void* m_texture = nullptr;
    std::string m_driver;
};

}  // namespace morvi::platform
