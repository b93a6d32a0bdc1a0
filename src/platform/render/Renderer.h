#pragma once
// What both renderers share: the scene's root, the texture registry, the one
// camera, the walk that turns the scene into a DrawList, and the pointer
// routing. A press, release or move goes to the front-most active, visible
// node under the pointer that takes taps, whatever its alpha; the node's
// signals hear it before the stage-wide listeners of the same event.
// The application calls update and render once a frame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Node.h"
#include "platform/render/Rect.h"
#include "platform/render/TextureRegistry.h"
#include "platform/runtime/Stage.h"
#include "platform/signals/Signal.h"

namespace morvi::platform {

struct RendererConfig {
    IntRect viewport;                      // stage pixels; empty: the whole stage at start
    std::uint32_t background = 0x000000;   // 0xRRGGBB, under every frame
};

class Renderer {
public:
    // Hears the stage's pointer events once started; the stage must outlive it.
    explicit Renderer(Stage& stage);
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Once: dispatches initialised, or failed with the reason.
    void start(const RendererConfig& config);
    // Started and not failed since.
    bool running() const { return m_started && !m_failed; }
    // Start failed or the GPU context was lost (already reported on failed).
    bool hasFailed() const { return m_failed; }
    const RendererConfig& config() const { return m_config; }
    // The widest texture side the GPU takes; 0 while unknown (not started, or no GPU).
    virtual int maxTextureSide() const { return 0; }

    Node& root() { return m_root; }
    TextureRegistry& textures() { return m_textures; }
    // The one camera (null: none, world units are viewport pixels). A
    // camera leaves when it is destroyed.
    void setCamera(Camera* camera);
    Camera* camera() const { return m_camera; }

    // While set, only this node (and its children) is drawn, in viewport
    // pixels under no camera, and no node takes a tap: a full-screen video.
    // It must outlive the setting or be taken off first.
    void exclusive(Node* node) { m_exclusive = node; }
    Node* exclusive() const { return m_exclusive; }

    // Pointer over and out for nodes that moved under a pointer standing still.
    void update();
    // Draws the scene; runs the draw hooks of the nodes drawn.
    void render();
    // The front-most node that takes a tap at this stage point, or null.
    Node* hitTest(double stageX, double stageY);
    // World to viewport pixels through the camera; with a node's
    // worldTransform() it takes local points to the screen and back.
    Affine viewTransform() const;
    // What the last render drew.
    const DrawList& lastFrame() const { return m_list; }

    Signal<> initialised;
    // Start failed or the GPU context was lost; reported once, also on stderr.
    Signal<const std::string&> failed;
    // Sent after a lost context has been restored. This renderer does not
    // restore one: a lost context is reported on failed instead.
    Signal<> contextInvalidated;

protected:
    const Stage& o_stage() const { return m_stage; }
    virtual bool o_start(std::string& error) = 0;
    virtual void o_draw(const DrawList& list) = 0;
    // Once: stderr and failed; nothing is drawn any more.
    void o_fail(const std::string& reason);

private:
    struct Visit;
    struct Watched {
        Node* node = nullptr;
        std::weak_ptr<void> life;
        Node* get() const { return life.expired() ? nullptr : node; }
    };

    // The configured viewport; before start, the whole stage.
    IntRect o_viewport() const;
    void o_collect(Node& node, const Visit& parent);
    void o_emitSprite(const Node& node, const Visit& at);
    void o_emitMesh(const Node& node, const Visit& at);
    // The part of the viewport a node's drawing can reach: its clip box, or the whole viewport.
    Rect o_reach(const Visit& at) const;

    Node* o_hit(Node& node, const Affine& parent, double px, double py);
    bool o_ownAreaHolds(const Node& node, const Affine& world, double px, double py) const;
    IntRect o_screenBox(const Affine& m, const Rect& r) const;
    void o_onInput(const StageEvent& event);
    void o_hover(Node* target, double stageX, double stageY);
    void o_dispatch(Node* node, NodeMouseEvent::Type type, double stageX, double stageY);
    Watched o_watch(Node* node);

    Stage& m_stage;
    RendererConfig m_config;
    bool m_started = false;
    bool m_failed = false;
    Node m_root{"root"};
    TextureRegistry m_textures;
    Camera* m_camera = nullptr;
    Node* m_exclusive = nullptr;
    DrawList m_list;
    std::vector<double> m_meshX, m_meshY;  // a mesh's corners on the screen, reused
    Watched m_pressed;
    Watched m_hovered;
    bool m_pointerKnown = false;
    double m_pointerX = 0;
    double m_pointerY = 0;
    Connection m_inputSlot;
};

}  // namespace morvi::platform
