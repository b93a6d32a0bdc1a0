/*
 * Turns a wanted size into a scale, wanted size over the texture's original size, and writes it
 * through the platform::Node setters, past the sprite's own. The texture is looked up first, so a
 * sprite without one throws before its scale is touched.
 */
#include "gstage/GStageHelper.h"

#include "gstage/GTexture.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::gstage {

namespace {

const platform::Texture& textureOf(const GSpriteElementary& gsprite) {
    const auto& t = gsprite._getGTexture();
    if (!t) throw platform::IllegalOperationError("sprite without a texture has no size to set");
    return *t;
}

// A picture without pixels keeps its scale rather than an infinite one.
void scaleNode(platform::Node& node, double sx, double sy, bool defined) {
    if (!defined) return;
    node.scaleX(sx);
    node.scaleY(sy);
}

}  // namespace

// Each axis gets its own factor: a 200 by 100 picture set to 100 by 100 is scaled 0.5 by 1. If
// either original side is 0, both axes keep their scale.
void GStageHelper::_setSize(GSpriteElementary& gsprite, std::int32_t widht, std::int32_t height) {
    const platform::Texture& t = textureOf(gsprite);
    const double w = GTexture::_originalWidth(t), h = GTexture::_originalHeight(t);
    scaleNode(gsprite, widht / w, height / h, w > 0 && h > 0);
}

void GStageHelper::_setConstantWidth(GSpriteElementary& gsprite, std::int32_t width) {
    const double w = GTexture::_originalWidth(textureOf(gsprite));
    scaleNode(gsprite, width / w, width / w, w > 0);
}

void GStageHelper::_setConstantHeight(GSpriteElementary& gsprite, std::int32_t height) {
    const double h = GTexture::_originalHeight(textureOf(gsprite));
    scaleNode(gsprite, height / h, height / h, h > 0);
}

}  // namespace morvi::gstage
