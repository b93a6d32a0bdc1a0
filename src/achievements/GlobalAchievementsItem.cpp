/*
 * Builds one training's icon from sprites stacked under m_root and redraws it from two facts, its
 * state and whether it was shared. The icon is added first, then the selection frame, lock and
 * done mark, while the flare goes in at the bottom. A press only sends out the training's id; the
 * selection changes through _select alone. _update must be called regularly, as it moves the
 * flare, the highlight and the selection frame.
 */
#include "achievements/GlobalAchievementsItem.h"

#include <cmath>

#include "config/BitmapkontextNames.h"
#include "graphics/animations/AnimationPicture.h"
#include "gui/StaticManager.h"
#include "playerProfile/GAchStatus.h"

namespace morvi::achievements {

using config::BitmapkontextNames;
using graphics::AnimationPicture;
using gui::StaticManager;
using playerProfile::GAchStatus;

namespace {

void grey(gstage::GSpriteElementary* node, double v) {
    node->red(v);
    node->green(v);
    node->blue(v);
}

}  // namespace

GlobalAchievementsItem::GlobalAchievementsItem(const platform::Runtime& runtime, std::string achievementId,
                                               std::int32_t iconId, std::int32_t frameSize)
    : m_achievementId(std::move(achievementId)),
      m_root(StaticManager::_getSprite()),
      m_icon(StaticManager::_getSprite(AnimationPicture::_texture(iconId))),
      m_lock(StaticManager::_getSprite(AnimationPicture::_texture(BitmapkontextNames::locked))),
      m_done(StaticManager::_getSprite(AnimationPicture::_texture(BitmapkontextNames::doneBigSilver))),
      m_selector(frameSize),
      m_highlight(runtime, 0.7) {
    m_root->mouseChildren(true);
    m_icon->_setOffsetScale(ICON_SCALE);
    m_icon->mouseEnabled(true);
    m_icon->mouseDown().add([this](const platform::NodeMouseEvent&) { SIGNAL_CLICK_ACHIEVEMENT.dispatch(m_achievementId); });
    m_lock->_setOffsetScale(0.5);
    m_lock->x(-20);
    m_lock->y(-16);
    m_done->x(0);
    m_done->y(10);
    m_done->_setScale(0.8, 0.8);
    m_root->addChild(*m_icon);
    m_root->addChild(*m_selector._getGraphics());
    m_root->addChild(*m_lock);
    m_root->addChild(*m_done);
    // Hidden until _select and _setState say otherwise; without a state the item shows the bare
    // icon.
    m_selector._getGraphics()->visible(false);
    m_lock->visible(false);
    m_done->visible(false);
    m_highlight._addNode(m_root);
}

GlobalAchievementsItem::~GlobalAchievementsItem() {
    m_highlight._stop();
    // The flare and the selector keep their own graphics, so these are only detached here, before
    // the members are destroyed.
    if (m_flare) m_root->removeChild(*m_flare->_getGraphics());
    m_root->removeChild(*m_selector._getGraphics());
    // These came from StaticManager as raw pointers, so they go back to it by hand, the root last.
    for (auto* s : {m_icon, m_lock, m_done}) StaticManager::_setSprite(s);
    StaticManager::_setSprite(m_root);
}

void GlobalAchievementsItem::_setState(const std::string& state) {
    m_state = state;
    o_redraw();
}

// May come before the first state: the value is kept, and the redraw in _setState uses it.
void GlobalAchievementsItem::_stateShared(bool shared) {
    m_shared = shared;
    o_redraw();
}

void GlobalAchievementsItem::o_redraw() {
    m_icon->desaturate(false);
    if (!m_state) return;
    const bool completed = *m_state == GAchStatus::STATE_COMPLETED;
    const bool locked = *m_state == GAchStatus::STATE_LOCK;
    grey(m_icon, completed ? 0.6 : locked ? 0.3 : 1);
    m_lock->visible(locked);
    m_done->visible(completed);
    // Sharing changes only a completed item's mark; in other states the mark is hidden and keeps
    // its texture.
    if (completed)
        m_done->_setTexture(AnimationPicture::_texture(m_shared ? BitmapkontextNames::doneBigGold
                                                                : BitmapkontextNames::doneBigSilver));
}

void GlobalAchievementsItem::_select(bool selected) {
    m_selected = selected;
    m_selector._getGraphics()->visible(selected);
    if (selected) m_selector._start();
}

void GlobalAchievementsItem::_setNewCompleted() {
    m_highlight._showHighlight(HIGHLIGHT_MS);
    // A second completion during the flare reuses it and starts its size and frame count again.
    if (!m_flare) {
        m_flare = std::make_unique<graphics::FlareAnim>();
        m_flare->_setSize(1);
    }
    m_flare->_getGraphics()->_setScale(1, 1);
    m_root->addChildAt(*m_flare->_getGraphics(), 0);  // behind the icon
    m_flareFrame = 0;
}

void GlobalAchievementsItem::_update() {
    if (m_flare) {
        m_flare->_update();
        ++m_flareFrame;
        if (m_flareFrame > FLARE_HOLD_FRAMES) {
            const double p = static_cast<double>(m_flareFrame - FLARE_HOLD_FRAMES) / FLARE_SHRINK_FRAMES;
            // Cubic ease-out, fast first and slow at the end. At frame 180, p is 0.5, eased is
            // 0.875 and the scale is 0.2125.
            const double eased = 1 - std::pow(1 - std::min(1.0, p), 3);
            const double s = 1 + (0.1 - 1) * eased;
            m_flare->_getGraphics()->_setScale(s, s);
            // Reached at frame 240, with the scale at 0.1; dropping the flare lets the next
            // completion build a new one.
            if (p >= 1) {
                m_root->removeChild(*m_flare->_getGraphics());
                m_flare.reset();
            }
        }
    }
    m_highlight._update();
    if (m_selected) m_selector._update();
}

}  // namespace morvi::achievements
