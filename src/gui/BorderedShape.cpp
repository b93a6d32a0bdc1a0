/*
 * Assembles a resizable frame from nine pieces under one pooled root. Each piece gets its pivot on
 * the side of the frame it belongs to, once, at construction. Resizing then only moves pieces to
 * the far edges and stretches the lines, so _setSize can be called again at will.
 */
#include "gui/BorderedShape.h"

#include "gui/StaticManager.h"

namespace morvi::gui {

namespace {

// The pivot is a fraction of the texture: 0 is its left or top edge, 1 its right or bottom edge. A
// piece with regX 1 placed at x = width therefore ends exactly at the frame's right edge.
gstage::GSpriteElementary* piece(BorderedShape::TexturePtr texture, double regX, double regY) {
    gstage::GSpriteElementary* s = StaticManager::_getSprite(std::move(texture));
    s->_setPivotOnTextureByPercent(regX, regY);
    return s;
}

// The picture's own size, the unit the stretch is measured in.
double widthOf(const gstage::GSpriteElementary& s) {
    // A sprite without a texture counts as 0 wide, which _setSize turns into scale 0.
    return s._getGTexture() ? s._getGTexture()->frame().originalWidth : 0;
}
double heightOf(const gstage::GSpriteElementary& s) {
    return s._getGTexture() ? s._getGTexture()->frame().originalHeight : 0;
}

}  // namespace

BorderedShape::BorderedShape(TexturePtr topLine, TexturePtr bottonLine, TexturePtr lefLine, TexturePtr rightLine,
                             TexturePtr leftTopCorner, TexturePtr rightTopCorner, TexturePtr leftBottomCorner,
                             TexturePtr rightBottomCorner, TexturePtr background)
    : m_root(StaticManager::_getSprite()),
      m_background(std::make_unique<Shape>(std::move(background))),
      m_topLine(piece(std::move(topLine), 0, 0)),
      m_bottomLine(piece(std::move(bottonLine), 0, 1)),
      m_leftLine(piece(std::move(lefLine), 0, 0)),
      m_rightLine(piece(std::move(rightLine), 1, 0)),
      m_leftTopCorner(piece(std::move(leftTopCorner), 0, 0)),
      m_rightTopCorner(piece(std::move(rightTopCorner), 1, 0)),
      m_leftBottomCorner(piece(std::move(leftBottomCorner), 0, 1)),
      m_rightBottomCorner(piece(std::move(rightBottomCorner), 1, 1)) {
    // The order of adding is the drawing order: background, then lines, then corners, which cover
    // the line ends.
    m_root->addChild(*m_background->_getGraphics());
    for (gstage::GSpriteElementary* s : {m_topLine, m_bottomLine, m_leftLine, m_rightLine, m_leftTopCorner,
                                         m_rightTopCorner, m_leftBottomCorner, m_rightBottomCorner})
        m_root->addChild(*s);
}

BorderedShape::~BorderedShape() {
    for (gstage::GSpriteElementary* s : {m_topLine, m_bottomLine, m_leftLine, m_rightLine, m_leftTopCorner,
                                         m_rightTopCorner, m_leftBottomCorner, m_rightBottomCorner})
        StaticManager::_setSprite(s);
    // Released by hand while m_root is still held; left to the member's own destruction, it would
    // go only after the root was back in the pool.
    m_background.reset();
    StaticManager::_setSprite(m_root);
}

void BorderedShape::_setSize(std::int32_t width, std::int32_t height) {
    m_background->_setSize(width, height);
    m_rightTopCorner->x(width);
    m_leftBottomCorner->y(height);
    m_rightBottomCorner->x(width);
    m_rightBottomCorner->y(height);
    for (gstage::GSpriteElementary* line : {m_topLine, m_bottomLine}) {
        const double w = widthOf(*line);
        // A 40 wide picture in a 120 wide frame gets scale 3. The scale is measured from the
        // picture, not from the current width, so repeated calls do not add up. The test for 0
        // avoids a division by zero.
        line->scaleX(w > 0 ? width / w : 0);
    }
    m_bottomLine->y(height);
    // Side lines run the full height and stretch only along it, so their thickness stays as drawn.
    for (gstage::GSpriteElementary* line : {m_leftLine, m_rightLine}) {
        const double h = heightOf(*line);
        line->scaleY(h > 0 ? height / h : 0);
    }
    m_rightLine->x(width);
}

}  // namespace morvi::gui
