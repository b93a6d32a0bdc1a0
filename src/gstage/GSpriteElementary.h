#pragma once
// The sprite node behind every picture of the game: a scene node showing one
// texture, with the game's conventions on top. Its registration point is
// given in fractions of the untrimmed picture and written into the shared
// texture; an offset scale multiplies whatever scale its users (and tweens)
// set, so a picture drawn for another size can be shown at a fixed fraction
// of it while tweens still animate the scale from 1.
//
// It is a platform::Node, so it goes straight into the scene. The transform
// calls declared here (x, scaleX, ...) are the game's; the platform::Node ones
// they hide are the renderer's own, which GStageHelper writes directly.
// Pools own these nodes and hand them out as plain pointers.

#include <cstdint>
#include <memory>

#include "foundation/ITransform.h"
#include "gstage/GFilter.h"
#include "gstage/IPoolObject.h"
#include "platform/render/Node.h"
#include "platform/render/Texture.h"

namespace morvi::gstage {

class GSpriteElementary : public platform::Node, public foundation::ITransform, public IPoolObject {
public:
    // Takes no taps, neither itself nor its children; scale 1; no texture.
    GSpriteElementary();
    ~GSpriteElementary() override;

    // None allowed. Unless the registration point is the centre, writes it
    // into the new texture and takes the texture's original size as the
    // stored width and height; with the centre the texture keeps whatever
    // pivot it holds (which another node may have written).
    virtual void _setTexture(std::shared_ptr<platform::Texture> gTexture);
    const std::shared_ptr<platform::Texture>& _getGTexture() const { return texture(); }
    // Writes the point into the current texture at once (when there is one)
    // and keeps it for every later texture.
    void _setPivotOnTextureByPercent(double regX, double regY);

    // The displayed scale becomes the kept scale times the factor at once.
    void _setOffsetScale(double offsetScale);
    double _getOffsetScale() const { return m_offsetScale; }

    // The tween channels. x, y, alpha and rotation (radians) are the node's.
    double x() const override { return Node::x(); }
    void x(double value) override { Node::x(value); }
    double y() const override { return Node::y(); }
    void y(double value) override { Node::y(value); }
    double alpha() const override { return Node::alpha(); }
    void alpha(double value) override { Node::alpha(value); }
    double rotation() const override { return Node::rotation(); }
    void rotation(double value) override { Node::rotation(value); }
    // Reads the kept scale; a write keeps it and shows it times the offset scale.
    double scaleX() const override { return m_scaleX; }
    void scaleX(double value) override;
    double scaleY() const override { return m_scaleY; }
    void scaleY(double value) override;
    // Sprites have no time of their own: reads 0, writes do nothing.
    double customTime() const override { return 0; }
    void customTime(double) override {}
    void _setScale(double sX, double sY);

    // 0 without a texture, else the stored size. A write stores it and, with
    // a texture, stretches the picture to it (times the offset scale) without
    // touching the kept scale.
    double _width() const;
    void _width(double value);
    double _height() const;
    void _height(double value);

    // Tint from 0xRRGGBB: red, green and blue multipliers; alpha stays.
    void _setColor(std::uint32_t color);
    // blendMode(mode) is the node's own.
    // None removes the filter.
    void _filter(const GFilter* gFilter = nullptr);

    // Back to the state of a sprite fresh from its pool. Children stay, and
    // the texture it drops keeps its pivot.
    void _clean() override;
    // Drops the texture and leaves the scene for good.
    void dispose();

private:
    double m_registrationX = 0.5;
    double m_registrationY = 0.5;
    double m_storedWidth = 0;
    double m_storedHeight = 0;
    double m_offsetScale = 1;
    double m_scaleX = 1;
    double m_scaleY = 1;
};

}  // namespace morvi::gstage
