#pragma once
// A node of the scene graph: transform, colour, blend, tap flags, what it
// draws (nothing, a sprite or a textured triangle list) and its children in
// drawing order (first drawn first, last on top).
//
// Whoever makes a node owns it; a parent only points at its children. A node
// destroyed while in a tree leaves its parent, and its children are left
// without a parent. Colour multipliers and alpha multiply down the tree;
// blend mode, desaturation and draw hooks are the node's own. A node whose
// alpha is 0 or less draws nothing, it and its children, but still takes
// taps; an inactive or invisible one neither draws nor takes taps.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Affine.h"
#include "platform/render/BlendMode.h"
#include "platform/render/NodeMouseEvent.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"
#include "platform/signals/Signal.h"

namespace morvi::platform {

class Node {
public:
    using MouseSignal = Signal<const NodeMouseEvent&>;

    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return m_name; }
    void name(std::string value) { m_name = std::move(value); }

    // Transform, relative to the parent. Rotation in radians, clockwise on
    // screen; a negative scale mirrors.
    double x() const { return m_x; }
    void x(double v) { m_x = v; }
    double y() const { return m_y; }
    void y(double v) { m_y = v; }
    double scaleX() const { return m_scaleX; }
    void scaleX(double v) { m_scaleX = v; }
    double scaleY() const { return m_scaleY; }
    void scaleY(double v) { m_scaleY = v; }
    double rotation() const { return m_rotation; }
    void rotation(double v) { m_rotation = v; }

    // Colour multipliers, unclamped: 1 leaves a channel, 2 doubles it, 0.5 halves it.
    double red() const { return m_red; }
    void red(double v) { m_red = v; }
    double green() const { return m_green; }
    void green(double v) { m_green = v; }
    double blue() const { return m_blue; }
    void blue(double v) { m_blue = v; }
    double alpha() const { return m_alpha; }
    void alpha(double v) { m_alpha = v; }
    // Red, green and blue from the bytes of 0xRRGGBB, each divided by 255; alpha stays.
    void tint(std::uint32_t rgb);
    // Red, green, blue and alpha back to 1.
    void resetColor();

    bool visible() const { return m_visible; }
    void visible(bool v) { m_visible = v; }
    bool active() const { return m_active; }
    void active(bool v) { m_active = v; }
    // Drawn through a camera when the group is 0 or shares a bit with the camera's mask.
    std::uint32_t cameraGroup() const { return m_cameraGroup; }
    void cameraGroup(std::uint32_t v) { m_cameraGroup = v; }

    BlendMode blendMode() const { return m_blendMode; }
    void blendMode(BlendMode v) { m_blendMode = v; }
    bool desaturate() const { return m_desaturate; }
    void desaturate(bool v) { m_desaturate = v; }
    // In local coordinates; cuts the node and its children (as the screen
    // box around the turned rectangle when the node is rotated).
    const std::optional<Rect>& clipRect() const { return m_clipRect; }
    void clipRect(std::optional<Rect> v) { m_clipRect = v; }
    // Called each time the node is drawn (active, visible, seen by the
    // camera), before its transform and content are read, whatever its alpha.
    // It may change this node's own properties and content; it must not
    // destroy the node or reorder its siblings.
    void drawHook(std::function<void()> hook) { m_drawHook = std::move(hook); }

    // Taps: mouseEnabled for the node itself (off by default), mouseChildren
    // for its children (on by default).
    bool mouseEnabled() const { return m_mouseEnabled; }
    void mouseEnabled(bool v) { m_mouseEnabled = v; }
    bool mouseChildren() const { return m_mouseChildren; }
    void mouseChildren(bool v) { m_mouseChildren = v; }
    // In local coordinates; replaces the content's area for taps (and gives
    // one to a node that draws nothing).
    const std::optional<Rect>& hitArea() const { return m_hitArea; }
    void hitArea(std::optional<Rect> v) { m_hitArea = v; }

    // Shows the texture as a sprite (none: draws nothing); a mesh goes.
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void texture(std::shared_ptr<Texture> texture);
    // A textured triangle list in local coordinates: x, y per corner, three
    // corners a triangle; uvs are 0 to 1 over the texture's region, u, v per
    // corner. Raises IllegalOperationError when the lists do not pair up.
    void mesh(std::shared_ptr<Texture> texture, std::vector<float> vertices, std::vector<float> uvs);
    bool isMesh() const { return m_isMesh; }
    // For rewriting the corners or uvs in place; the sizes stay.
    std::span<float> meshVertices() { return m_meshVertices; }
    std::span<const float> meshVertices() const { return m_meshVertices; }
    std::span<float> meshUvs() { return m_meshUvs; }
    std::span<const float> meshUvs() const { return m_meshUvs; }

    // Children, in drawing order.
    Node* parent() const { return m_parent; }
    std::size_t numChildren() const { return m_children.size(); }
    // Raises IllegalOperationError out of range.
    Node* getChildAt(std::size_t index) const;
    // On top. A child of another parent (or of this one) leaves it first.
    // Raises IllegalOperationError for the node itself or one of its ancestors.
    void addChild(Node& child);
    // At index, counted after the child left its old place; 0 is the back.
    void addChildAt(Node& child, std::size_t index);
    // false, and nothing changes, when it is not a child.
    bool removeChild(Node& child);
    void removeChildren();
    // Within the parent; nothing without one.
    void moveToFront();
    void moveToBack();
    // This node or one of its descendants.
    bool contains(const Node& node) const;

    Affine localTransform() const { return Affine::fromParts(m_x, m_y, m_scaleX, m_scaleY, m_rotation); }
    // Up to the top of its tree (the renderer's camera not included).
    Affine worldTransform() const;
    // The rectangle its own picture covers in its own frame (a mesh: the box
    // of its corners); none without a picture or with an empty one.
    std::optional<Rect> pictureRect() const;
    // The box around the pictures of this node and of its shown descendants
    // (visible, active, alpha above 0), in the frame of `space`, an ancestor
    // (none: the top of the tree); none when nothing is drawn.
    std::optional<Rect> drawnBounds(const Node* space = nullptr) const;

    // Pointer signals, for the node the renderer finds under the pointer.
    MouseSignal& mouseDown() { return o_signals().down; }
    MouseSignal& mouseUp() { return o_signals().up; }
    // Down and up on this same node.
    MouseSignal& mouseClick() { return o_signals().click; }
    MouseSignal& mouseOver() { return o_signals().over; }
    MouseSignal& mouseOut() { return o_signals().out; }
    // Every pointer listener goes (a pooled node handed back); safe during a dispatch.
    void removeMouseListeners();

private:
    friend class Renderer;
    struct MouseSignals {
        MouseSignal down, up, click, over, out;
    };
    MouseSignals& o_signals();
    void o_detach(Node& child);
    // For the renderer, which remembers pressed and hovered nodes across events.
    std::weak_ptr<void> o_lifeToken();

    std::string m_name;
    double m_x = 0, m_y = 0, m_scaleX = 1, m_scaleY = 1, m_rotation = 0;
    double m_red = 1, m_green = 1, m_blue = 1, m_alpha = 1;
    bool m_visible = true;
    bool m_active = true;
    bool m_desaturate = false;
    bool m_mouseEnabled = false;
    bool m_mouseChildren = true;
    bool m_isMesh = false;
    BlendMode m_blendMode = BlendMode::Normal;
    std::uint32_t m_cameraGroup = 0;
    std::optional<Rect> m_clipRect;
    std::optional<Rect> m_hitArea;
    std::function<void()> m_drawHook;
    std::shared_ptr<Texture> m_texture;
    std::vector<float> m_meshVertices;
    std::vector<float> m_meshUvs;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    std::unique_ptr<MouseSignals> m_signals;
    std::shared_ptr<char> m_life;
};

}  // namespace morvi::platform
