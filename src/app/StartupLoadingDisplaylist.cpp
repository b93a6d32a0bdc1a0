/*
 * Wraps one sprite that shows a compiled-in picture on the given display list. The constructor
 * makes the texture, scales the sprite and attaches it; disposal undoes this once, after which
 * hiding and showing do nothing.
 */
#include "app/StartupLoadingDisplaylist.h"

#include "app/EmbededTextures.h"

namespace morvi::app {

StartupLoadingDisplaylist::StartupLoadingDisplaylist(platform::Stage& stage, platform::Node& displayList,
                                                     platform::TextureRegistry& textures)
    : m_displayList(displayList), m_textures(textures), m_bitmap(std::make_unique<gstage::GSpriteElementary>()) {
    const auto picture = EmbededTextures::_getBitmap(EmbededTextures::LoadinScreen);
    m_bitmap->_setTexture(m_textures.createTexture(TEXTURE_ID, *picture));
    m_bitmap->_setPivotOnTextureByPercent(0, 0);
    const double fullWidth = stage.width();
    // Dividing by the picture's own size cancels its resolution: on a stage 1000 wide, both sides
    // come out at 1500.
    m_bitmap->_setScale(1.5 * fullWidth / picture->width, 1.5 * fullWidth / picture->height);
    m_displayList.addChild(*m_bitmap);
}

StartupLoadingDisplaylist::~StartupLoadingDisplaylist() { _dispose(); }

void StartupLoadingDisplaylist::_hide() {
    if (m_bitmap) m_bitmap->visible(false);
}

void StartupLoadingDisplaylist::_show() {
    if (m_bitmap) m_bitmap->visible(true);
}

void StartupLoadingDisplaylist::_dispose() {
    if (!m_bitmap) return;
    // The sprite leaves the list before it is destroyed, so the list never holds a dead node.
    m_displayList.removeChild(*m_bitmap);
    m_bitmap.reset();
    m_textures.dispose(TEXTURE_ID);
}

}  // namespace morvi::app
