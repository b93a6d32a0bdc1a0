/*
 * Holds two alternative contents, the info layout and the big message, under one root node.
 * Whether either is on show is read from its parent, so the node tree itself is the record and no
 * separate flag has to be kept in step. The TAKE state is kept in fields of its own. Both click
 * signals carry no data, so a listener must know by itself which training is selected.
 */
#pragma once
// The line under the trainings grid: either one big message, or the
// selected training's info text with its INFO button and the TAKE button for
// its share bonus. Its mediator picks the layout and the TAKE state.

#include <cstdint>
#include <memory>

#include "achievements/GAchBigMessage.h"
#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gui/ButtonMorvi.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"
#include "popUp/ButtonCollectV2.h"

namespace morvi::achievements {

class GAchBottomLine {
public:
    enum class Take { Active, Completed, Locked };

    GAchBottomLine();
    ~GAchBottomLine();
    // Not copyable: a copy would share the raw node pointers below with the first line.
    GAchBottomLine(const GAchBottomLine&) = delete;
    GAchBottomLine& operator=(const GAchBottomLine&) = delete;

    void _setLayoutInfo();
    void _setLayoutInfoCompleted();
    void _setLayoutCompletePrevius();
    void _setLayoutAchievementLock();
    void _setLayoutAchievementSelect();
    void _buttonShareActive();
    void _buttonShareCompleted();
    void _buttonShareLocked();
    void _buttonShareValue(std::int32_t coins);
    fonts::MTextField* _getTextInfo() const { return m_infoText; }
    void _update();
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }

    // What a test or a screenshot reads.
    bool _infoShown() const { return m_infoLayout->parent() == m_root; }
    bool _messageShown() const { return m_message._getGraphics()->parent() == m_root; }
    // Reads the mark's own flag, not its place in the tree, unlike the two checks above.
    bool _completedMarkShown() const { return m_completedMark->visible(); }
    const GAchBigMessage& _getMessage() const { return m_message; }
    Take _takeState() const { return m_take; }
    // Reads m_locked, a flag apart from m_take, so it does not simply repeat whether _takeState
    // gives Locked.
    bool _takeLocked() const { return m_locked; }
    popUp::ButtonCollectV2& _getTakeButton() const { return *m_buttonTake; }
    gui::ButtonMorvi& _getInfoButton() const { return *m_buttonInfo; }

    platform::Signal<> SIGNAL_CLICK_INFO;
    platform::Signal<> SIGNAL_CLICK_SHARE;

private:
    void o_showInfo(bool completed);
    void o_showMessage(const std::string& key, std::uint32_t color, std::vector<std::string> arguments = {});
    void o_placeShareLock();

    gstage::GSpriteElementary* m_root;
    gstage::GSpriteElementary* m_infoLayout;
    GAchBigMessage m_message;
    fonts::MTextField* m_infoText;
    fonts::MTextField* m_completedMark;
    std::unique_ptr<gui::ButtonMorvi> m_buttonInfo;
    std::unique_ptr<popUp::ButtonCollectV2> m_buttonTake;
    gstage::GSpriteElementary* m_shareLock;
    gstage::GSpriteElementary* m_shareLockIcon;
    fonts::MTextField* m_shareLockText;
    gstage::GSpriteElementary* m_collected;
    gstage::GSpriteElementary* m_collectedIcon;
    fonts::MTextField* m_collectedText;
    Take m_take = Take::Active;
    bool m_locked = false;
    platform::Connection m_lockRedrawSlot;
    // Declared last, so it is destroyed first, while the buttons and signals above still exist.
    platform::ConnectionList m_relays;
};

}  // namespace morvi::achievements
