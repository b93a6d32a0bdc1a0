/*
 * Draws the running score as a fill that glides towards its goal. _setSettings places the marks
 * and resets the meter, _progress sets the goal and lights the stars and gold fish, and _update
 * does the motion, one step per call. Because the goal and the shown fill are kept apart, a jump
 * in score appears as a smooth rise. The sprites come from StaticManager and go back to it in the
 * destructor.
 */
#include "ingame/ComboMeter.h"

#include <cmath>

#include "config/BitmapkontextNames.h"
#include "gui/StaticManager.h"
#include "ingame/HudTexture.h"
#include "soundEngine/SoundModel.h"

namespace morvi::ingame {

using config::BitmapkontextNames;
using gui::StaticManager;

namespace {

constexpr double kTotalHeight = 130 + 140.0 * 22 / 36;
constexpr double kFillHeight = 165 + 28 + 30;

gstage::GSpriteElementary* topLeft(std::int32_t textureId, double x, double y) {
    gstage::GSpriteElementary* sprite = StaticManager::_getSprite();
    sprite->_setPivotOnTextureByPercent(0, 0);
    sprite->_setTexture(HudTexture::_get(textureId));
    sprite->x(x);
    sprite->y(y);
    return sprite;
}

}  // namespace

ComboMeter::ComboMeter(std::function<std::int64_t()> timer)
    : m_timer(std::move(timer)), m_root(StaticManager::_getSprite()) {
    m_fill = StaticManager::_getSprite();
    m_fill->_setPivotOnTextureByPercent(0.5, 1);
    m_fill->_setTexture(HudTexture::_get(BitmapkontextNames::thermometerBg));
    m_fill->x(-64);
    m_top = topLeft(BitmapkontextNames::thermometerTop, -100, -1);
    m_middle = topLeft(BitmapkontextNames::thermometerMidle, -91, 115);
    m_bottom = topLeft(BitmapkontextNames::thermometerBottom, -84, 293);
    m_flare = StaticManager::_getSprite(HudTexture::_get(BitmapkontextNames::flare));
    m_flare->_setOffsetScale(HudTexture::_flareFactor(m_flare->_getGTexture()));
    m_flare->x(-65);
    m_flare->y(35);
    m_flare->blendMode(platform::BlendMode::Add);
    m_flare->_setColor(0xFFFF00);
    m_flare->visible(false);
    m_goldFish = StaticManager::_getSprite(HudTexture::_get(BitmapkontextNames::goldFishBig));
    m_goldFish->x(-67);
    m_goldFish->y(35);
    m_goldFish->_setOffsetScale(1 / 1.66);
    m_root->addChild(*m_fill);
    m_root->addChild(*m_top);
    m_root->addChild(*m_middle);
    m_root->addChild(*m_bottom);
    m_root->addChild(*m_flare);
    m_root->addChild(*m_goldFish);
    for (auto& star : m_stars) {
        star = std::make_unique<ComboStar>();
        star->_getGraphics()->x(-65);
        m_root->addChild(*star->_getGraphics());
    }
    m_topGlow = StaticManager::_getSprite(HudTexture::_get(BitmapkontextNames::goFlare));
    m_topGlow->x(-64);
    m_topGlow->blendMode(platform::BlendMode::Add);
    m_topGlow->_setColor(0xFFFF00);
    m_topGlow->rotation(1.57);
    m_topGlow->alpha(0);
    m_root->addChild(*m_topGlow);
    o_drawFill(0);
}

ComboMeter::~ComboMeter() {
    // Children are detached and the stars destroyed first, since each star hands back its own
    // sprites; the meter's sprites follow, the root last.
    m_root->removeChildren();
    m_stars = {};
    for (gstage::GSpriteElementary* sprite : {m_topGlow, m_goldFish, m_flare, m_bottom, m_middle, m_top, m_fill, m_root})
        StaticManager::_setSprite(sprite);
}

void ComboMeter::_setSettings(double star1, double star2, double star3, double goldFish) {
    m_totalHeight = kTotalHeight;
    m_middleHeight = static_cast<std::int32_t>(m_totalHeight) - 50;
    if (m_middle->_getGTexture()) m_middle->_height(m_middleHeight);
    m_bottom->y(115 + m_middleHeight);
    const double marks[3] = {star1, star2, star3};
    for (std::size_t k = 0; k < m_stars.size(); ++k) {
        m_stars[k]->_showAnimationOn = marks[k];
        // Without a gold-fish mark (a level without listed solutions) the lines rest at the bottom.
        const double share = goldFish > 0 ? marks[k] / goldFish : 0;
        // A star at half the gold-fish mark gets 0.5 * 215.56 + 88, cut to 195; a share of 1 lies
        // at 88 and a share of 0 at 303.
        m_stars[k]->_getGraphics()->y(static_cast<std::int32_t>((1 - share) * m_totalHeight + 88));
        m_stars[k]->_setActivate(false);
    }
    m_goldFishMark = goldFish;
    m_completed = false;
    m_flare->visible(false);
    m_goldFish->_setScale(0.6, 0.6);
    o_drawFill(0);
    m_goal = 0;
    // A NaN or infinite value would survive the easing in _update for good, so it is cleared here.
    if (!std::isfinite(m_shownFill)) m_shownFill = 0;
}

void ComboMeter::o_drawFill(double progress) {
    if (!std::isfinite(progress)) progress = 0;
    // At progress 0.5 the height is 111 and the width scale 0.825; an empty fill narrows to 0.65.
    const std::int32_t height = static_cast<std::int32_t>(kFillHeight * progress);
    m_fill->y(m_bottom->y() + 26);
    if (m_fill->_getGTexture()) {
        m_fill->_height(height);
        m_fill->scaleX(1 - 0.35 * (1 - progress));
    }
    m_fill->visible(height > 0);
    // The fill's pivot is at its bottom edge, so its top lies at y minus height, and the glow
    // rides there.
    m_topGlow->y(m_fill->y() - height);
}

void ComboMeter::_progress(double score) {
    // After the gold fish is won, further scores change nothing until _setSettings runs again.
    if (m_completed) return;
    // A mark of 0 leaves the fill empty rather than dividing by it.
    m_goal = m_goldFishMark > 0 ? std::min(score / m_goldFishMark, 1.0) : 0;
    if (!std::isfinite(m_goal)) m_goal = 0;
    m_topGlow->alpha(1);
    if (score >= m_goldFishMark) {
        m_flare->visible(true);
        m_flare->_setScale(5, 5);
        m_completed = true;
        soundEngine::SoundModel::_playSoundFromFactoryID(COMBOMETER_GAIN_GOLD_FISH);
    }
    // Runs on the winning call too, so a score that jumps past several marks lights all their
    // stars at once.
    for (auto& star : m_stars)
        if (!star->_getActivated() && star->_showAnimationOn <= score) star->_setActivate(true);
}

void ComboMeter::_update() {
    for (auto& star : m_stars) star->_update();
    if (m_completed) {
        m_flare->rotation(m_flare->rotation() + 0.01);
        const double scale = m_goldFish->scaleX() + (1.5 - m_goldFish->scaleX()) / 10;
        m_goldFish->_setScale(scale, scale);
    }
    if (m_topGlow->alpha() > 0) m_topGlow->alpha(m_topGlow->alpha() - 0.05);
    // Closes a quarter of the gap: with a goal of 0.8 the fill goes 0, 0.2, 0.35.
    m_shownFill += (m_goal - m_shownFill) / 4;
    o_drawFill(m_shownFill);
    if (m_highlight) {
        // The remainder keeps the sine from going negative, so brightness swings between 1 and 2,
        // one pulse in about 63 updates.
        o_setRootColor(1 + std::sin(std::fmod(m_highlightPhase, 3.14)));
        m_highlightPhase += 0.05;
        if (m_timer() > m_highlightEnd) {
            o_setRootColor(1);
            m_highlight = false;
        }
    }
}

void ComboMeter::_showHighlight(std::int64_t milliseconds) {
    m_highlight = true;
    // A call during a highlight replaces its end time instead of adding to it.
    m_highlightEnd = m_timer() + milliseconds;
}

void ComboMeter::o_setRootColor(double value) {
    m_root->red(value);
    m_root->green(value);
    m_root->blue(value);
}

}  // namespace morvi::ingame
