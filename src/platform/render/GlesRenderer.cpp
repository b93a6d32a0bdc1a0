#include "platform/render/GlesRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/render/GlesApi.h"
#include "platform/render/LayerCache.h"
#include "platform/runtime/WindowFit.h"

namespace morvi::platform {

namespace {

const char* const VERTEX_SHADER = R"(#version 100
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_toClip;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position * u_toClip.xy + u_toClip.zw, 0.0, 1.0);
}
)";

// Texels are premultiplied, and so is the vertex colour (multipliers times
// alpha). Most draws multiply by at most 1: texel times colour is the whole
// answer, a shape the GPU (and Mesa's software rasteriser above all) runs fast.
const char* const PLAIN_FRAGMENT_SHADER = R"(#version 100
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// Colour 1, 1, 1, 1 all through the batch: the texel alone, with no colour to
// carry from the corners.
const char* const WHITE_VERTEX_SHADER = R"(#version 100
attribute vec2 a_position;
attribute vec2 a_uv;
uniform vec4 u_toClip;
varying vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = vec4(a_position * u_toClip.xy + u_toClip.zw, 0.0, 1.0);
}
)";
const char* const WHITE_FRAGMENT_SHADER = R"(#version 100
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv);
}
)";

// Multipliers above 1 (or below 0) act on the straight colour, which cannot
// pass 1 nor drop under 0: with alpha a, the premultiplied channel stays
// within 0 and a.
const char* const BRIGHT_FRAGMENT_SHADER = R"(#version 100
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    vec4 t = texture2D(u_texture, v_uv);
    float a = clamp(t.a * v_color.a, 0.0, 1.0);
    gl_FragColor = vec4(clamp(t.rgb * v_color.rgb, 0.0, a), a);
}
)";

// The same, on the texel greyed first.
const char* const DESATURATE_FRAGMENT_SHADER = R"(#version 100
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    vec4 t = texture2D(u_texture, v_uv);
    float grey = dot(t.rgb, vec3(0.299, 0.587, 0.114));
    float a = clamp(t.a * v_color.a, 0.0, 1.0);
    gl_FragColor = vec4(clamp(vec3(grey) * v_color.rgb, 0.0, a), a);
}
)";

constexpr GLuint ATTR_POSITION = 0, ATTR_UV = 1, ATTR_COLOR = 2;
// ES 3.0 and GL_NV_framebuffer_blit; GL_EXT_texture_format_BGRA8888.
constexpr GLenum READ_FRAMEBUFFER = 0x8CA8, DRAW_FRAMEBUFFER = 0x8CA9, BGRA = 0x80E1;

// What a page keeps of its GPU copy. When the page goes, its texture name
// is handed back to the renderer that made it, if that one still runs.
struct PageData {
    const void* owner;
    GLuint name;
    std::uint64_t version;
    std::weak_ptr<std::vector<GLuint>> releaseTo;
    ~PageData() {
        if (auto queue = releaseTo.lock()) queue->push_back(name);
    }
};

// None is drawn with blending off, which the GPU fills fastest.
void blendFor(const GlesApi& gl, BlendMode mode) {
    switch (mode) {
        case BlendMode::None: break;
        case BlendMode::Normal: gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Add: gl.BlendFunc(GL_ONE, GL_ONE); break;
        case BlendMode::Multiply: gl.BlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Screen: gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR); break;
        case BlendMode::Erase: gl.BlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

struct Program {
    GLuint name = 0;
    GLint toClip = -1;
};

}  // namespace

struct GlesRenderer::Gl {
    GlesApi api;
    Program plain;
    Program white;
    Program bright;
    Program desaturate;
    GLuint buffer = 0;
    GLuint framebuffer = 0;  // 0: the window's
    GLuint target = 0;       // the offscreen colour texture
    // The kept bottom layers: a picture of the target's size, copied into
    // it by a blit. It holds the window's rows top first (drawn mirrored),
    // as the window's buffer has them in a software driver, and the
    // window's pixel layout where the driver offers it: then the copy is a
    // plain one. None without a blit.
    LayerCache cache;
    bool keepWanted = true;
    bool canKeep = false;
    bool keptBgra = false;
    GLuint kept = 0;
    GLuint keptFramebuffer = 0;
    std::int32_t keptWidth = 0;
    std::int32_t keptHeight = 0;
    std::shared_ptr<std::vector<GLuint>> released = std::make_shared<std::vector<GLuint>>();
};

std::unique_ptr<GlesRenderer> GlesRenderer::forWindow(Stage& stage, void* sdlWindow) {
    return std::make_unique<GlesRenderer>(Key{}, stage, sdlWindow, SDL_GL_GetCurrentContext(), false, 0, 0);
}

std::unique_ptr<GlesRenderer> GlesRenderer::offscreen(Stage& stage, std::int32_t width, std::int32_t height,
                                                      std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the offscreen target has no size";
        return nullptr;
    }
    // The driver choice counts only for the first start of SDL's video.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (rc != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("morvi offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        error = std::string("no offscreen window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL ES 2.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<GlesRenderer>(Key{}, stage, window, context, true, width, height);
}

GlesRenderer::GlesRenderer(Key, Stage& stage, void* window, void* context, bool ownsContext, std::int32_t width,
                           std::int32_t height)
    : Renderer(stage),
      m_window(window),
      m_context(context),
      m_ownsContext(ownsContext),
      m_targetWidth(width),
      m_targetHeight(height),
      m_gl(std::make_unique<Gl>()) {}

GlesRenderer::~GlesRenderer() {
    if (m_context && o_makeCurrent() && m_gl->api.DeleteProgram) {
        const GlesApi& gl = m_gl->api;
        if (!m_gl->released->empty())
            gl.DeleteTextures(static_cast<GLsizei>(m_gl->released->size()), m_gl->released->data());
        for (const Program* p : {&m_gl->plain, &m_gl->white, &m_gl->bright, &m_gl->desaturate})
            if (p->name) gl.DeleteProgram(p->name);
        if (m_gl->buffer) gl.DeleteBuffers(1, &m_gl->buffer);
        if (m_gl->framebuffer) gl.DeleteFramebuffers(1, &m_gl->framebuffer);
        if (m_gl->target) gl.DeleteTextures(1, &m_gl->target);
        if (m_gl->keptFramebuffer) gl.DeleteFramebuffers(1, &m_gl->keptFramebuffer);
        if (m_gl->kept) gl.DeleteTextures(1, &m_gl->kept);
    }
    // Pages that outlive the renderer keep names of a context that is gone.
    m_gl->released.reset();
    if (m_ownsContext) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
        SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool GlesRenderer::o_makeCurrent() {
    return m_context && SDL_GL_MakeCurrent(static_cast<SDL_Window*>(m_window), static_cast<SDL_GLContext>(m_context)) == 0;
}

namespace {

GLuint compile(const GlesApi& gl, GLenum kind, const char* source, std::string& error) {
    const GLuint shader = gl.CreateShader(kind);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader does not compile: ") + log;
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

bool link(const GlesApi& gl, const char* vertexSource, const char* fragmentSource, Program& out, std::string& error) {
    const GLuint vs = compile(gl, GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    const GLuint fs = compile(gl, GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        gl.DeleteShader(vs);
        return false;
    }
    out.name = gl.CreateProgram();
    gl.AttachShader(out.name, vs);
    gl.AttachShader(out.name, fs);
    gl.BindAttribLocation(out.name, ATTR_POSITION, "a_position");
    gl.BindAttribLocation(out.name, ATTR_UV, "a_uv");
    gl.BindAttribLocation(out.name, ATTR_COLOR, "a_color");
    gl.LinkProgram(out.name);
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint linked = 0;
    gl.GetProgramiv(out.name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = {};
        gl.GetProgramInfoLog(out.name, sizeof log, nullptr, log);
        error = std::string("shader does not link: ") + log;
        return false;
    }
    out.toClip = gl.GetUniformLocation(out.name, "u_toClip");
    gl.UseProgram(out.name);
    gl.Uniform1i(gl.GetUniformLocation(out.name, "u_texture"), 0);
    return true;
}

}  // namespace

bool GlesRenderer::o_start(std::string& error) {
    if (!m_context) {
        error = "no OpenGL ES context is current";
        return false;
    }
    if (!o_makeCurrent()) {
        error = std::string("cannot use the GL context: ") + SDL_GetError();
        return false;
    }
    GlesApi& gl = m_gl->api;
    if (!gl.load(error)) return false;
    if (const GLubyte* name = gl.GetString(GL_RENDERER)) m_description = reinterpret_cast<const char*>(name);
    GLint side = 0;
    gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    m_maxTextureSide = side > 0 ? side : 0;

    if (!link(gl, VERTEX_SHADER, PLAIN_FRAGMENT_SHADER, m_gl->plain, error) ||
        !link(gl, WHITE_VERTEX_SHADER, WHITE_FRAGMENT_SHADER, m_gl->white, error) ||
        !link(gl, VERTEX_SHADER, BRIGHT_FRAGMENT_SHADER, m_gl->bright, error) ||
        !link(gl, VERTEX_SHADER, DESATURATE_FRAGMENT_SHADER, m_gl->desaturate, error))
        return false;
    gl.GenBuffers(1, &m_gl->buffer);
    m_gl->canKeep = gl.BlitFramebuffer != nullptr;
    m_gl->keptBgra = !m_ownsContext && SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888");

    if (m_ownsContext) {
        gl.GenTextures(1, &m_gl->target);
        gl.BindTexture(GL_TEXTURE_2D, m_gl->target);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_targetWidth, m_targetHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gl.GenFramebuffers(1, &m_gl->framebuffer);
        gl.BindFramebuffer(GL_FRAMEBUFFER, m_gl->framebuffer);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_gl->target, 0);
        if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            error = "the offscreen framebuffer is not complete";
            return false;
        }
    }
    const GLenum glError = gl.GetError();
    if (glError != GL_NO_ERROR) {
        error = "GL error " + std::to_string(glError) + " while starting";
        return false;
    }
    return true;
}

// One frame's geometry on the target: where the viewport lands, and how a
// picture drawn mirrored (top row first in GL's rows) places it.
struct GlesRenderer::Frame {
    std::int32_t width, height;  // the target's
    WindowFit fit;
    IntRect vp;          // stage pixels
    IntRect vpOnTarget;  // target pixels, rows from the top
    bool wholeTarget;
    // GL's row of a box given from the top: from the bottom, or as it
    // stands when the picture is drawn mirrored.
    GLint row(const IntRect& box, bool mirrored) const { return mirrored ? box.y : height - (box.y + box.height); }
};

void GlesRenderer::o_draw(const DrawList& list) {
    if (!o_makeCurrent()) {
        o_fail(std::string("lost the GL context: ") + SDL_GetError());
        return;
    }
    const GlesApi& gl = m_gl->api;
    if (gl.GetGraphicsResetStatus && gl.GetGraphicsResetStatus() != GL_NO_ERROR) {
        o_fail("the GPU context was lost");
        return;
    }
    std::vector<GLuint>& released = *m_gl->released;
    if (!released.empty()) {
        gl.DeleteTextures(static_cast<GLsizei>(released.size()), released.data());
        released.clear();
    }

    std::int32_t targetWidth = m_targetWidth, targetHeight = m_targetHeight;
    if (!m_ownsContext) SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(m_window), &targetWidth, &targetHeight);
    // The whole stage's picture is scaled to fit the target, keeping its aspect.
    const WindowFit fit = WindowFit::fit(o_stage().width(), o_stage().height(), targetWidth, targetHeight);
    const IntRect vp = config().viewport;
    const IntRect vpOnTarget = fit.toWindow(vp);
    const Frame frame{targetWidth, targetHeight, fit, vp, vpOnTarget,
                      vpOnTarget == IntRect{0, 0, targetWidth, targetHeight}};

    // Pages whose CPU copy is to go are uploaded now, drawn yet or not, so
    // that the copy goes at once rather than when the page is first shown.
    for (const auto& page : textures().livePages())
        if (page->releaseWaiting()) o_bindPage(*page);
    LayerCache::Plan plan;
    const bool keep = m_gl->canKeep && m_gl->keepWanted;
    if (keep)
        plan = m_gl->cache.plan(list, LayerCache::Target{targetWidth, targetHeight, vp, vpOnTarget, config().background});
    if (!list.vertices().empty()) {
        gl.BindBuffer(GL_ARRAY_BUFFER, m_gl->buffer);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(DrawVertex)),
                      list.vertices().data(), GL_STREAM_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
        gl.EnableVertexAttribArray(ATTR_POSITION);
        gl.EnableVertexAttribArray(ATTR_UV);
        gl.EnableVertexAttribArray(ATTR_COLOR);
        gl.VertexAttribPointer(ATTR_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(DrawVertex, x)));
        gl.VertexAttribPointer(ATTR_UV, 2, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(DrawVertex, u)));
        gl.VertexAttribPointer(ATTR_COLOR, 4, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(DrawVertex, r)));
        gl.ActiveTexture(GL_TEXTURE0);
    }
    if (plan.remake && !o_keep(list, plan.held, frame)) {
        m_gl->cache.drop();
        plan = {};
    }

    gl.BindFramebuffer(GL_FRAMEBUFFER, m_gl->framebuffer);
    gl.Disable(GL_SCISSOR_TEST);
    GLenum pending = GL_NO_ERROR;
    if (plan.held > 0) {
        // The kept layers stand for the clear and the frame's bottom.
        const bool mirrored = m_gl->framebuffer == 0;
        gl.BindFramebuffer(READ_FRAMEBUFFER, m_gl->keptFramebuffer);
        gl.BlitFramebuffer(0, mirrored ? targetHeight : 0, targetWidth, mirrored ? 0 : targetHeight, 0, 0, targetWidth,
                           targetHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        gl.BindFramebuffer(GL_FRAMEBUFFER, m_gl->framebuffer);
        // A copy this GPU refuses (first tried with a new picture) leaves
        // the frame drawn whole, now and from then on.
        if (plan.remake && (pending = gl.GetError()) != GL_NO_ERROR) {
            m_gl->canKeep = false;
            plan = {};
        }
    }
    if (plan.held == 0) o_clear(frame);
    o_drawRange(list, plan.held, frame, false);
    if (keep) m_gl->cache.drawn(list);
    m_lastKept = plan.held;
    // No swap ends an offscreen frame: without a flush the driver queues
    // frame after frame (and their memory) in a run without pacing.
    if (m_ownsContext) gl.Flush();
    const GLenum glError = pending != GL_NO_ERROR ? pending : gl.GetError();
    if (glError == GL_OUT_OF_MEMORY) o_fail("out of GPU memory");
    else if (glError == 0x0507) o_fail("the GPU context was lost");  // GL_CONTEXT_LOST
}

void GlesRenderer::o_clear(const Frame& frame) {
    const GlesApi& gl = m_gl->api;
    // Margins and whatever the viewport leaves out take the background too:
    // the target is always covered.
    gl.Viewport(0, 0, frame.width, frame.height);
    const std::uint32_t bg = config().background;
    gl.ClearColor(((bg >> 16) & 0xFF) / 255.0f, ((bg >> 8) & 0xFF) / 255.0f, (bg & 0xFF) / 255.0f, 1.0f);
    gl.Clear(GL_COLOR_BUFFER_BIT);
}

bool GlesRenderer::o_keep(const DrawList& list, std::uint32_t count, const Frame& frame) {
    const GlesApi& gl = m_gl->api;
    Gl& g = *m_gl;
    if (!g.kept || g.keptWidth != frame.width || g.keptHeight != frame.height) {
        if (!g.kept) gl.GenTextures(1, &g.kept);
        if (!g.keptFramebuffer) gl.GenFramebuffers(1, &g.keptFramebuffer);
        gl.BindTexture(GL_TEXTURE_2D, g.kept);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl.BindFramebuffer(GL_FRAMEBUFFER, g.keptFramebuffer);
        bool complete = false;
        for (const bool bgra : {g.keptBgra, false}) {
            const GLenum format = bgra ? BGRA : GL_RGBA;
            gl.TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), frame.width, frame.height, 0, format,
                          GL_UNSIGNED_BYTE, nullptr);
            gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.kept, 0);
            complete = gl.GetError() == GL_NO_ERROR && gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            if (complete) break;
            g.keptBgra = false;
        }
        if (!complete) {
            // Drawn as before from now on.
            g.canKeep = false;
            gl.DeleteFramebuffers(1, &g.keptFramebuffer);
            gl.DeleteTextures(1, &g.kept);
            g.kept = g.keptFramebuffer = 0;
            return false;
        }
        g.keptWidth = frame.width;
        g.keptHeight = frame.height;
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, g.keptFramebuffer);
    gl.Disable(GL_SCISSOR_TEST);
    o_clear(frame);
    o_drawRange(list, 0, frame, g.framebuffer == 0, count);
    return true;
}

void GlesRenderer::o_drawRange(const DrawList& list, std::uint32_t from, const Frame& frame, bool mirrored,
                               std::uint32_t to) {
    const GlesApi& gl = m_gl->api;
    const IntRect& vp = frame.vp;
    gl.Viewport(frame.vpOnTarget.x, frame.row(frame.vpOnTarget, mirrored), frame.vpOnTarget.width,
                frame.vpOnTarget.height);
    // The scissor test stays off unless something must be cut: a viewport
    // smaller than the target, or a clip. It is off on the way in.
    bool scissorOn = false;
    auto scissor = [&](const IntRect* r) {
        const bool on = r || !frame.wholeTarget;
        if (on != scissorOn) {
            scissorOn = on;
            if (on) gl.Enable(GL_SCISSOR_TEST);
            else gl.Disable(GL_SCISSOR_TEST);
        }
        const IntRect box =
            r ? frame.fit.toWindow(IntRect{vp.x + r->x, vp.y + r->y, r->width, r->height}) : frame.vpOnTarget;
        if (on) gl.Scissor(box.x, frame.row(box, mirrored), box.width, box.height);
    };
    scissor(nullptr);
    to = std::min<std::uint32_t>(to, static_cast<std::uint32_t>(list.vertices().size()));
    if (from >= to) return;

    // Viewport pixels, y down, to clip space; a mirrored picture has y up.
    const float sx = 2.0f / static_cast<float>(vp.width), sy = 2.0f / static_cast<float>(vp.height);
    for (const Program* p : {&m_gl->plain, &m_gl->white, &m_gl->bright, &m_gl->desaturate}) {
        gl.UseProgram(p->name);
        if (mirrored) gl.Uniform4f(p->toClip, sx, sy, -1.0f, -1.0f);
        else gl.Uniform4f(p->toClip, sx, -sy, -1.0f, 1.0f);
    }
    const Program* program = nullptr;
    gl.Enable(GL_BLEND);
    bool blending = true;
    int blend = -1;
    for (const DrawBatch& batch : list.batches()) {
        const std::uint32_t first = std::max(batch.first, from), end = std::min(batch.first + batch.count, to);
        if (first >= end) continue;
        // The batch names the page; its texture holds the page alive while drawn.
        if (!o_bindPage(*batch.page)) continue;  // released before it ever reached this GPU
        if (static_cast<int>(batch.blend) != blend) {
            blend = static_cast<int>(batch.blend);
            const bool on = batch.blend != BlendMode::None;
            if (on != blending) {
                blending = on;
                if (on) gl.Enable(GL_BLEND);
                else gl.Disable(GL_BLEND);
            }
            blendFor(gl, batch.blend);
        }
        const Program* wanted = batch.desaturate     ? &m_gl->desaturate
                                : !batch.plainColour ? &m_gl->bright
                                : batch.whiteColour  ? &m_gl->white
                                                     : &m_gl->plain;
        if (wanted != program) {
            program = wanted;
            gl.UseProgram(program->name);
        }
        scissor(batch.clipped ? &batch.clip : nullptr);
        gl.DrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
    }
    if (scissorOn) gl.Disable(GL_SCISSOR_TEST);
}

bool GlesRenderer::o_bindPage(TexturePage& page) {
    const GlesApi& gl = m_gl->api;
    auto data = std::static_pointer_cast<PageData>(page.gpuData());
    if (data && data->owner == this && data->version == page.version()) {
        gl.BindTexture(GL_TEXTURE_2D, data->name);
        return true;
    }
    if (page.pixels().empty()) return false;
    if (!data || data->owner != this) {
        data = std::make_shared<PageData>();
        data->owner = this;
        data->releaseTo = m_gl->released;
        gl.GenTextures(1, &data->name);
        gl.BindTexture(GL_TEXTURE_2D, data->name);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        page.gpuData(data);
    } else {
        gl.BindTexture(GL_TEXTURE_2D, data->name);
    }
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, page.width(), page.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  page.pixels().data());
    data->version = page.version();
    page.markUploaded();
    return true;
}

bool GlesRenderer::readPixelsPremultiplied(Picture& out) {
    if (!running() || !o_makeCurrent()) return false;
    const GlesApi& gl = m_gl->api;
    std::int32_t targetWidth = m_targetWidth, targetHeight = m_targetHeight;
    if (!m_ownsContext) SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(m_window), &targetWidth, &targetHeight);
    // The picture as it stands in the target, scaled like the last frame.
    const IntRect vp = WindowFit::fit(o_stage().width(), o_stage().height(), targetWidth, targetHeight)
                           .toWindow(config().viewport);
    Picture flipped(vp.width, vp.height);
    gl.BindFramebuffer(GL_FRAMEBUFFER, m_gl->framebuffer);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl.ReadPixels(vp.x, targetHeight - (vp.y + vp.height), vp.width, vp.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  flipped.rgba.data());
    if (gl.GetError() != GL_NO_ERROR) return false;
    if (out.width != vp.width || out.height != vp.height || !out.valid()) out = Picture(vp.width, vp.height);
    const std::size_t row = static_cast<std::size_t>(vp.width) * 4;
    for (std::int32_t y = 0; y < vp.height; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * row,
                    flipped.rgba.data() + static_cast<std::size_t>(vp.height - 1 - y) * row, row);
    return true;
}

bool GlesRenderer::readPixels(Picture& out) {
    if (!readPixelsPremultiplied(out)) return false;
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        const unsigned a = out.rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            out.rgba[i + c] =
                a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (out.rgba[i + c] * 255u + a / 2) / a));
    }
    return true;
}

void GlesRenderer::keepLayers(bool on) { m_gl->keepWanted = on; }

void GlesRenderer::finish() {
    if (running() && o_makeCurrent()) m_gl->api.Finish();
}

}  // namespace morvi::platform
