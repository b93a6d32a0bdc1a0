#pragma once
// The GPU renderer: OpenGL ES 2.0 with GLSL ES 1.00 shaders (colour
// multipliers unclamped, desaturation, premultiplied alpha), the cheapest one
// that a batch's colours allow, one draw call per batch, blend modes as
// premultiplied blend functions (none with blending off), clips as scissor boxes.
// The frame's bottom layers, while they stand still, are kept as a picture
// and copied in rather than drawn again (LayerCache).
// It draws into the window of the SdlRuntime, or offscreen into a
// framebuffer of its own whose pixels can be read back (--screenshot, pixel
// tests, benchmarks). A failed start or a lost context is reported once
// (stderr and failed) and then nothing is drawn.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"

namespace morvi::platform {

class GlesRenderer : public Renderer {
public:
    // Into the SDL window whose ES 2.0 context is current (SdlRuntime::nativeWindow()).
    static std::unique_ptr<GlesRenderer> forWindow(Stage& stage, void* sdlWindow);
    // Its own hidden window and context under SDL's offscreen video driver,
    // drawing into a framebuffer of width x height. Null, with the reason in
    // error, when no GL ES 2.0 context can be made (no Mesa).
    static std::unique_ptr<GlesRenderer> offscreen(Stage& stage, std::int32_t width, std::int32_t height,
                                                   std::string& error);
    ~GlesRenderer() override;

    // Made only by the two factories above.
    struct Key {
    private:
        friend class GlesRenderer;
        Key() = default;
    };
    GlesRenderer(Key, Stage& stage, void* window, void* context, bool ownsContext, std::int32_t width,
                 std::int32_t height);

    // The viewport as drawn: straight alpha, top row first. false before a
    // successful start or after a failure.
    bool readPixels(Picture& out);
    // The same with premultiplied alpha, as drawn: its colours are the
    // picture over black. Reuses out's pixels when the size matches.
    bool readPixelsPremultiplied(Picture& out);
    // Waits until the GPU has drawn everything asked of it.
    void finish();
    // The GL renderer's name, once started ("llvmpipe ..." under Mesa without a GPU).
    const std::string& description() const { return m_description; }
    int maxTextureSide() const override { return m_maxTextureSide; }
    // Whether the still bottom layers may be kept and copied (on by default,
    // where the GPU can blit): off draws every layer of every frame, and
    // what is kept waits, unchanged, for the next frame with it on.
    void keepLayers(bool on);
    // How many of the last frame's vertices came from the kept layers.
    std::uint32_t lastKept() const { return m_lastKept; }

protected:
    bool o_start(std::string& error) override;
    void o_draw(const DrawList& list) override;

private:
    struct Gl;
    struct Frame;
    bool o_makeCurrent();
    // The target (or the kept layers) filled with the background.
    void o_clear(const Frame& frame);
    // The list's vertices from `from` up to `to` into the bound framebuffer,
    // mirrored for the kept layers of the window.
    void o_drawRange(const DrawList& list, std::uint32_t from, const Frame& frame, bool mirrored,
                     std::uint32_t to = UINT32_MAX);
    // The kept layers made of the list's first count vertices; false when
    // this GPU cannot keep them (then nothing is kept from now on).
    bool o_keep(const DrawList& list, std::uint32_t count, const Frame& frame);
    // The page's texture bound, uploaded first when this GPU lacks its
    // current pixels; false for a page without pixels nor a texture here.
    bool o_bindPage(TexturePage& page);

    void* m_window;
    void* m_context;
    bool m_ownsContext;  // offscreen: window, context and framebuffer are ours
    std::int32_t m_targetWidth;
    std::int32_t m_targetHeight;
    std::unique_ptr<Gl> m_gl;
    std::string m_description;
    int m_maxTextureSide = 0;
    std::uint32_t m_lastKept = 0;
};

}  // namespace morvi::platform
