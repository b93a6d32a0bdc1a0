/*
 * Draws textured quads through SDL's renderer into a texture instead of a visible window. The
 * factory builds window, renderer, target and picture texture in that order, storing each in the
 * object as it is made, so the destructor can undo a half-finished setup. Each frame then reuses
 * these handles and ends with a pixel read.
 */
#include "platform/render/SdlGeometryReference.h"

#include <SDL.h>

namespace morvi::platform {

std::unique_ptr<SdlGeometryReference> SdlGeometryReference::create(std::int32_t width, std::int32_t height,
                                                                    const Picture& picture, std::string& error) {
    // Only when video is not up yet: a program that already runs it keeps its own driver. The
    // override priority also beats a driver named in the environment.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (rc != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // Made only after video started, because the destructor gives up one use of it. From here each
    // early return lets that destructor release whatever exists.
    auto ref = std::make_unique<SdlGeometryReference>(Key{});
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_Window* window = SDL_CreateWindow("morvi reference", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    ref->m_window = window;
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (!renderer) {
        error = std::string("no SDL renderer: ") + SDL_GetError();
        return nullptr;
    }
    ref->m_renderer = renderer;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) ref->m_driver = info.name;
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             picture.width, picture.height);
    ref->m_target = target;
    ref->m_texture = texture;
    if (!target || !texture || SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4) != 0 ||
        SDL_SetRenderTarget(renderer, target) != 0) {
        error = std::string("no SDL render target: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Filtered as the batch renderer filters, for the same pixels.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return ref;
}

// Textures go before the renderer that made them, and the renderer before its window. SDL counts
// subsystem uses, so video stays up for other holders.
SdlGeometryReference::~SdlGeometryReference() {
    if (m_texture) SDL_DestroyTexture(static_cast<SDL_Texture*>(m_texture));
    if (m_target) SDL_DestroyTexture(static_cast<SDL_Texture*>(m_target));
    if (m_renderer) SDL_DestroyRenderer(static_cast<SDL_Renderer*>(m_renderer));
    if (m_window) SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlGeometryReference::drawFrame(const std::vector<Quad>& quads) {
    auto* renderer = static_cast<SDL_Renderer*>(m_renderer);
    auto* texture = static_cast<SDL_Texture*>(m_texture);
    SDL_SetRenderDrawColor(renderer, 10, 56, 97, 255);
    SDL_RenderClear(renderer);
    // Two triangles sharing the diagonal from corner 0 (top-left) to corner 2 (bottom-right).
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex v[4];
    for (const Quad& q : quads) {
        // Texture coordinates in corner order: (u0,v0), (u1,v0), (u1,v1), (u0,v1).
        const float u[4] = {q.u0, q.u1, q.u1, q.u0}, w[4] = {q.v0, q.v0, q.v1, q.v1};
        for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{SDL_FPoint{q.x[i], q.y[i]}, SDL_Color{255, 255, 255, 255}, SDL_FPoint{u[i], w[i]}};
        SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
    }
    // Reading a pixel back waits for everything drawn before it.
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

}  // namespace morvi::platform
