/*
 * Only the holder sprite lasts as long as the object; the letters, the emblem and their tweens
 * exist between _activate and the next clearing. _activate hangs two groups under the holder, one
 * for the lettering and one for the emblem, and gives each picture its own repeating tween.
 * o_clear undoes all of that and serves _activate, _deactivate and the destructor alike.
 */
#include "graphics/logo/OstrelSmallLogo.h"

#include <array>
#include <cstdint>

#include "config/BitmapkontextNames.h"
#include "foundation/EaseFunction.h"
#include "foundation/GTween.h"
#include "graphics/animations/AnimationPicture.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

using config::BitmapkontextNames;
using gui::StaticManager;

namespace {

// In effect endless: at 30 frames a run this makes three million frames, even without the delays.
constexpr std::int32_t kRepeats = 100000;

gstage::GSpriteElementary* picture(std::int32_t id) { return StaticManager::_getSprite(AnimationPicture::_texture(id)); }

// The studio's name, one picture per letter.
std::array<std::int32_t, 8> lettering() {
    return {BitmapkontextNames::qx_s, BitmapkontextNames::qx_t, BitmapkontextNames::qx_r, BitmapkontextNames::qx_o,
            BitmapkontextNames::qx_l, BitmapkontextNames::qx_l, BitmapkontextNames::qx_e, BitmapkontextNames::qx_r};
}

}  // namespace

OstrelSmallLogo::OstrelSmallLogo() : m_graphics(StaticManager::_getSprite()) {}

OstrelSmallLogo::~OstrelSmallLogo() {
    // The children go back before the holder they hang under.
    o_clear();
    StaticManager::_setSprite(m_graphics);
}

void OstrelSmallLogo::_deactivate() { o_clear(); }

void OstrelSmallLogo::o_clear() {
    // Tweens are removed first, since they would otherwise go on changing sprites that are already
    // back in the shared pool and may have a new user.
    for (auto& t : m_tweens) t._remove();
    m_tweens.clear();
    for (auto* letter : m_lineText) StaticManager::_setSprite(letter);
    m_lineText.clear();
    m_width = 0;
    // Pointers to the members are used so that each member itself is set to null. Children come
    // before their group. Before the first build all of these are null, so _setSprite is handed
    // null pointers.
    for (auto** part : {&m_logoLeft, &m_logoRight, &m_logoBottom, &m_logoCore, &m_logo, &m_text}) {
        StaticManager::_setSprite(*part);
        *part = nullptr;
    }
}

void OstrelSmallLogo::_activate() {
    o_clear();
    m_text = StaticManager::_getSprite();
    for (const std::int32_t id : lettering()) m_lineText.push_back(picture(id));
    m_logo = StaticManager::_getSprite();
    m_logoLeft = picture(BitmapkontextNames::qx_logo_left);
    m_logoRight = picture(BitmapkontextNames::qx_logo_right);
    m_logoBottom = picture(BitmapkontextNames::qx_logo_bottom);
    m_logoCore = picture(BitmapkontextNames::qx_logo_core);
    m_logo->addChild(*m_logoBottom);
    m_logo->addChild(*m_logoCore);
    m_logo->addChild(*m_logoRight);
    m_logo->addChild(*m_logoLeft);
    m_logoLeft->x(-16);
    m_logoLeft->y(-13);
    m_logoRight->x(16);
    m_logoRight->y(-13);
    m_logoBottom->x(0);
    m_logoBottom->y(13);
    m_logo->x(80);
    m_logo->y(-30);
    m_graphics->addChild(*m_text);
    m_graphics->addChild(*m_logo);
    m_graphics->x(8);
    m_graphics->_setScale(0.7, 0.7);

    double runningX = 0;
    for (std::size_t i = 0; i < m_lineText.size(); ++i) {
        auto* letter = m_lineText[i];
        // With the pivot in the top left corner, x is the letter's left edge and runningX can
        // simply add up the widths.
        letter->_setPivotOnTextureByPercent(0, 0);
        m_text->addChild(*letter);
        letter->x(runningX);
        letter->y(0);
        const auto& texture = letter->_getGTexture();
        // Leaves a gap of 2 between letters and keeps it out of the total: widths 20 and 30 put
        // the second letter at 22 and make m_width 52. A letter without a texture counts as width
        // 0.
        runningX += (texture ? texture->displayWidth() : 0) + 2;
        m_width = runningX - 2;
        letter->alpha(0);
        auto tween = StaticManager::_getGTween(letter, 30, false, foundation::GTween::REPEAT, kRepeats);
        tween->_activatedAlpha(1);
        tween->_setEaseCustom(foundation::EaseFunction::easeInOutCubic);
        // Each letter starts 5 frames after the one before, so the eighth waits 35.
        tween->_delayFirstTime = static_cast<std::int32_t>(5 * i);
        tween->_delayOthersTime = 200;
        m_tweens.push_back(tween);
    }

    struct Part {
        gstage::GSpriteElementary* sprite;
        double startScale;
        std::int32_t duration;
        std::int32_t delay;
    };
    // Start scale, duration and first delay for each part. The first pass ends at frame 28 for the
    // right part, 32 for the bottom, 35 for the left and 49 for the core.
    for (const Part& p : {Part{m_logoLeft, 5, 30, 5}, Part{m_logoRight, 4, 20, 8}, Part{m_logoCore, 3, 35, 14},
                          Part{m_logoBottom, 2, 15, 17}}) {
        p.sprite->alpha(0);
        p.sprite->_setScale(p.startScale, p.startScale);
        auto tween = StaticManager::_getGTween(p.sprite, p.duration, false, foundation::GTween::REPEAT, kRepeats);
        tween->_activatedAlpha(1);
        tween->_activatedScale(1, 1);
        tween->_setEaseCustom(foundation::EaseFunction::easeInOutCubic);
        tween->_delayFirstTime = p.delay;
        // Longer than the letters' 200, so the emblem repeats less often than the lettering.
        tween->_delayOthersTime = 350;
        m_tweens.push_back(tween);
    }
}

}  // namespace morvi::graphics
