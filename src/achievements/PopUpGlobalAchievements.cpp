/*
 * Builds the whole window once in the constructor, from one table of icon places, and repeats the
 * clicks of its buttons as signals of its own. The setters for the status list and the newly
 * completed training only store their value; _redraw applies both, so it has to follow them.
 * Clicks and celebrations both go through o_select, which keeps at most one item selected. A
 * celebration waits on a runtime timer whose callback holds raw pointers, so closing or destroying
 * the window cancels it.
 */
#include "achievements/PopUpGlobalAchievements.h"

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "graphics/animations/AnimationPicture.h"
#include "gui/LayerConfig.h"
#include "gui/MorviShape.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "soundEngine/SoundModel.h"

namespace morvi::achievements {

using config::BitmapkontextNames;
using gui::LayerConfig;
using gui::StaticManager;
using playerProfile::GAchStatus;
using playerProfile::GlobalAchievements;

namespace {

constexpr std::int32_t CENTER = 20;

// Holds addresses, not values: the table is built once, but ids and texture numbers are read
// through it each time a window is constructed, so a number assigned in between is picked up.
struct Place {
    const std::string* id;
    std::int32_t* icon;
    int column, row, frame, shiftX, shiftY;
};

const std::array<Place, 12>& places() {
    using B = BitmapkontextNames;
    using G = GlobalAchievements;
    // Row 0 is the top of a column. The constructor hangs one chain line on each row 0 entry, so
    // every column needs exactly one.
    static const std::array<Place, 12> table = {{
        {&G::MEMORY_3, &B::achMemoryBrain3, 0, 0, 60, 0, 0},
        {&G::MEMORY_2, &B::achMemoryBrain2, 0, 1, 50, 0, 0},
        {&G::MEMORY_1, &B::achMemoryBrain1, 0, 2, 42, 0, 0},
        {&G::MEMORY_LIST_3, &B::achMemoryList3, 1, 0, 60, 0, 0},
        {&G::MEMORY_LIST_2, &B::achMemoryList2, 1, 1, 50, 0, 0},
        {&G::MEMORY_LIST_1, &B::achMemoryList1, 1, 2, 42, 0, 0},
        {&G::LOGIC_3, &B::achLogicBrain3, 2, 0, 60, 60, 0},
        {&G::LOGIC_2, &B::achLogicBrain2, 2, 1, 50, 60, 0},
        {&G::LOGIC_1, &B::achLogicBrain1, 2, 2, 42, 60, 6},
        {&G::LOGIC_LIST_3, &B::achLogicList3, 3, 0, 60, 60, 0},
        {&G::LOGIC_LIST_2, &B::achLogicList2, 3, 1, 50, 60, 0},
        {&G::LOGIC_LIST_1, &B::achLogicList1, 3, 2, 42, 60, 4},
    }};
    return table;
}

}  // namespace

PopUpGlobalAchievements::PopUpGlobalAchievements(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                                 platform::Runtime& runtime)
    : PopUpAbstract(guiManager, globalStage),
      m_runtime(runtime),
      m_bg(std::make_unique<gui::BgPopUp>(LayerConfig::VERSION_POPUP)),
      m_panel(std::make_unique<gui::Scale9Sprite>(700, 412, 10, 10, 10, 10)),
      m_titleMemory(fonts::GFont::_getFontMorviYellow(20)),
      m_titleLogic(fonts::GFont::_getFontMorviYellow(20)),
      m_grid(StaticManager::_getSprite()),
      m_close(std::make_unique<gui::ButtonMorviIcon>(10, BitmapkontextNames::signClose, gstage::UserData{}, 27, 17)),
      m_fireWorks(std::make_unique<mainMenu::FireWorks>(runtime)),
      m_starAnimation(std::make_unique<StarAnimationSimple>()) {
    m_container->_setLayerId(LayerConfig::VERSION_POPUP);
    m_container->mouseChildren(true);
    // The children are laid out from the container's top left corner, so the offset is half the
    // window: -360 and -216.
    gui::PositionManager::_setPosition(CENTER, *m_container, -WIDTH / 2, -HEIGHT / 2);
    m_bg->_getGraphics()->mouseChildren(true);
    m_bg->_ligthSize(1.3);
    m_panel->_setTexture(config::GraphicsDatabase::_getTexture(BitmapkontextNames::blackBg));
    m_container->addChild(*m_panel);

    // Both fields are 350 wide, one starting at 0 and one at 346, so each title covers its own
    // half of the window.
    for (auto [field, key, x] : {std::tuple{m_titleMemory, "POPUP_GLOBAL_ACHIEVEMNT_MEMORY_TITLE", 0},
                                 std::tuple{m_titleLogic, "POPUP_GLOBAL_ACHIEVEMNT_LOGIC_TITLE", 346}}) {
        field->_width(350);
        field->_alignC();
        field->x(x);
        field->y(10);
        localisation::Localization::_mapAndUpdateBasic(field, key);
        m_container->addChild(*field);
    }

    m_grid->mouseChildren(true);
    m_container->addChild(*m_grid);
    for (const Place& p : places()) {
        auto item = std::make_unique<GlobalAchievementsItem>(runtime, *p.id, *p.icon, p.frame);
        // Cells are 150 apart across and 104 down. LOGIC_1, in column 2 and row 2 with shifts 60
        // and 6, lands at x = 300 + 106 + 60 = 466 and y = 208 + 100 + 6 = 314. The shift of 60
        // widens the gap between columns 1 and 2, from x 256 to 466, where the divider at 360
        // stands.
        const double x = 150 * p.column + 106 + p.shiftX, y = 104 * p.row + 100 + p.shiftY;
        item->_getGraphics()->x(x);
        item->_getGraphics()->y(y);
        // The chain line behind each column, from its top training down.
        if (p.row == 0) m_lines.push_back(o_line(BitmapkontextNames::lineA, x, 336, true, 0xE1A41E));
        // The raw pointer stays good after the move into m_items, because only the owning pointer
        // moves, not the item. The signal's id is ignored, since o_select reads it from the item.
        item->SIGNAL_CLICK_ACHIEVEMENT.add([this, raw = item.get()](const std::string&) { o_select(raw); });
        m_grid->addChild(*item->_getGraphics());
        m_items.push_back(std::move(item));
    }
    // Runs after all icons are in the grid: index 0 puts the lines behind them. At this point
    // m_lines holds only the four chain lines; the two divider parts pushed next belong to the
    // container instead.
    for (gstage::GSpriteElementary* line : m_lines) m_grid->addChildAt(*line, 0);
    m_lines.push_back(o_line(BitmapkontextNames::lineA, 360, 352, true, 0xCCCCCC));
    m_lines.push_back(o_line(BitmapkontextNames::lineB, 360, 352, false, 0xCCCCCC));
    m_container->addChild(*m_lines[m_lines.size() - 2]);
    m_container->addChild(*m_lines.back());

    m_close->_getGraphics()->x(642);
    m_close->_getGraphics()->y(-30);
    m_relays += relay(m_close->SIGNAL_CLICK, SIGNAL_CLICK_CLOSE);
    m_container->addChild(*m_close->_getGraphics());

    m_bottomLine._getGraphics()->x(0);
    m_bottomLine._getGraphics()->y(350);
    m_relays += relay(m_bottomLine.SIGNAL_CLICK_INFO, SIGNAL_CLICK_MORE_INFO);
    m_relays += relay(m_bottomLine.SIGNAL_CLICK_SHARE, SIGNAL_CLICK_SHARE);
    m_container->addChild(*m_bottomLine._getGraphics());

    // Only the layer is chosen here. The effects are added to the GUI when a celebration fires.
    m_fireWorks->_getGraphics()->_setLayerId(LayerConfig::NEWS);
    m_starAnimation->_getGraphics()->_setLayerId(LayerConfig::NEWS);

    // Takes the container's present position as the resting place of the fade, so it must come
    // after the positioning above.
    _initFadeIn(m_container, m_container->x(), m_container->y(), 700, 400, 0.5, 0.5);
}

// The window is deactivated here because a base class destructor could no longer reach this
// class's o_deactivated. The children are then detached before the borrowed sprites go back to
// StaticManager and before the members owning the other graphics are destroyed.
PopUpGlobalAchievements::~PopUpGlobalAchievements() {
    _activate(false);
    o_cancelCelebration();
    m_grid->removeChildren();
    m_container->removeChildren();
    for (gstage::GSpriteElementary* line : m_lines) StaticManager::_setSprite(line);
    StaticManager::_setSprite(m_grid);
}

// The sprite is borrowed from StaticManager. The caller must keep it in m_lines, the list from
// which the destructor hands the lines back.
gstage::GSpriteElementary* PopUpGlobalAchievements::o_line(std::int32_t textureId, double x, double y,
                                                            bool bottomLeft, std::uint32_t tint) {
    gstage::GSpriteElementary* line = StaticManager::_getSprite(graphics::AnimationPicture::_texture(textureId));
    line->tint(tint);
    // A sprite is drawn centred on its position: a bottom-left corner at
    // (x, y) puts the centre half a size up and right. The texture's own
    // pivot is left alone, since other screens share it.
    double w = 0, h = 0;
    if (const auto& t = line->_getGTexture()) {
        w = t->displayWidth();
        h = t->displayHeight();
    }
    // A texture 4 wide and 300 high with its corner at (106, 336) is centred at (108, 186).
    // Without a texture both sizes stay 0 and the point is used unshifted.
    line->x(bottomLeft ? x + w / 2 : x);
    line->y(bottomLeft ? y - h / 2 : y);
    return line;
}

// Gives null for an unknown id, which callers have to check. The pointer stays valid as long as
// the window, since m_items does not change after construction.
GlobalAchievementsItem* PopUpGlobalAchievements::_getItem(const std::string& achievementId) const {
    for (const auto& item : m_items)
        if (item->_getAchievementId() == achievementId) return item.get();
    return nullptr;
}

// Stores the pointer only, so a change in the list shows at the next _redraw. With null, _redraw
// leaves the items' states alone.
void PopUpGlobalAchievements::_setGAchievmentStatus(const std::vector<GAchStatus>* statuses) { m_statuses = statuses; }

// Takes effect at once, without _redraw. A later _redraw overwrites it for the items named in the
// status list.
void PopUpGlobalAchievements::_setGAchievmentStatusLock() {
    for (const auto& item : m_items) {
        item->_setState(GAchStatus::STATE_LOCK);
        item->_stateShared(false);
    }
}

void PopUpGlobalAchievements::_setLastNewAchievement(const std::string& achievementId) {
    m_newAchievement = achievementId;
}

// The new id is used up here, even if no item has it, so a second _redraw does not celebrate
// again. The selection signal goes out before the states below are set, so its listeners run while
// the items still have their old ones.
void PopUpGlobalAchievements::_redraw() {
    if (!m_newAchievement.empty()) o_celebrate(m_newAchievement);
    m_newAchievement.clear();
    if (!m_statuses) return;
    for (const GAchStatus& s : *m_statuses) {
        // Entries without an id or with an unknown one are skipped, and an entry without a state
        // counts as locked. Items that the list does not name keep what they had.
        GlobalAchievementsItem* item = s._achievementId ? _getItem(*s._achievementId) : nullptr;
        if (!item) continue;
        item->_setState(s._state.value_or(GAchStatus::STATE_LOCK));
        item->_stateShared(s._shared);
    }
}

// Sends no signal, unlike o_select, and does nothing when no item is selected.
void PopUpGlobalAchievements::_unselectItem() {
    if (m_lastSelected) m_lastSelected->_select(false);
    m_lastSelected = nullptr;
}

// The item must not be null. Selecting the same item again is allowed and sends the signal again.
// m_lastSelected is set before the dispatch, so a listener that calls _unselectItem clears the new
// selection.
void PopUpGlobalAchievements::o_select(GlobalAchievementsItem* item) {
    if (m_lastSelected) m_lastSelected->_select(false);
    m_lastSelected = item;
    item->_select(true);
    SIGNAL_CLICK_ON_ACHIEVEMENTS.dispatch(item->_getAchievementId());
}

// The selection happens at once; sound and effects follow after the delay. A celebration still
// waiting is cancelled first, so at most one timer is pending.
void PopUpGlobalAchievements::o_celebrate(const std::string& achievementId) {
    GlobalAchievementsItem* item = _getItem(achievementId);
    if (!item) return;
    o_select(item);
    o_cancelCelebration();
    m_celebration = m_runtime.setTimeout(CELEBRATION_DELAY_MS, [this, item] {
        // This timer has fired, so its id is forgotten before anything else; a later cancel must
        // not clear it.
        m_celebration = 0;
        // Covers a _redraw on a window that is not open, where no deactivation comes to cancel the
        // timer.
        if (!_getActivated()) return;
        soundEngine::SoundModel::_playSound("fireworks");
        m_guiManager._getLayer()._addChild(m_fireWorks->_getGraphics());
        m_guiManager._getLayer()._addChild(m_starAnimation->_getGraphics());
        m_effectsShown = true;
        item->_setNewCompleted();
        // The effects sit on the GUI layer, not in the container, so the container's position is
        // added to the item's. With the container at x 140, an item at 466 gives 606. The grid
        // itself stays unmoved; an offset given to it would have to be added here too.
        const double x = m_container->x() + item->_getGraphics()->x();
        const double y = m_container->y() + item->_getGraphics()->y();
        m_fireWorks->_showForce(x, y);
        m_starAnimation->_playAndShow(x, y);
    });
}

// An id of 0 means that no timer is pending, so repeated calls are harmless.
void PopUpGlobalAchievements::o_cancelCelebration() {
    if (m_celebration) m_runtime.clearTimeout(m_celebration);
    m_celebration = 0;
}

void PopUpGlobalAchievements::o_activated() {
    _fadeIn();
    m_guiManager._getLayer()._addChild(m_bg->_getGraphics());
    m_guiManager._getLayer()._addChild(m_container);
}

void PopUpGlobalAchievements::o_deactivated() {
    // Closed within the delay: no celebration, now or later.
    o_cancelCelebration();
    m_guiManager._getLayer()._removeChild(m_bg->_getGraphics());
    m_guiManager._getLayer()._removeChild(m_container);
    // The effects are on the layer only if the timer got as far as showing them. Clearing the flag
    // keeps a second deactivation from removing them again.
    if (m_effectsShown) {
        m_guiManager._getLayer()._removeChild(m_fireWorks->_getGraphics());
        m_guiManager._getLayer()._removeChild(m_starAnimation->_getGraphics());
        m_effectsShown = false;
    }
}

void PopUpGlobalAchievements::o_update() {
    m_fireWorks->_update();
    m_starAnimation->_update();
    for (const auto& item : m_items) item->_update();
    PopUpAbstract::o_update();
    m_bottomLine._update();
}

}  // namespace morvi::achievements
