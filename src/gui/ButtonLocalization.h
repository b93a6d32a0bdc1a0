#pragma once
// The corner button at the top right that opens the language choice; it
// shows the flag of the current language.

#include <memory>
#include <string>

#include "gstage/GSpriteElementary.h"
#include "gui/ButtonMorvi.h"
#include "gui/PopUpAbstract.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class ButtonLocalization : public PopUpAbstract {
public:
    ButtonLocalization(GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~ButtonLocalization() override;

    // A language id outside the four with flags leaves the flag as it is.
    void _selectFlag(const std::string& lngID);
    const gstage::GSpriteElementary& _getFlag() const { return *m_flag; }
    const ButtonMorvi& _getButton() const { return *m_button; }

    platform::Signal<> SIGNAL_OPEN_LOCALIZATION;

protected:
    std::unique_ptr<ButtonMorvi> m_button;
    gstage::GSpriteElementary* m_flag;
    platform::ConnectionList m_relays;
};

}  // namespace morvi::gui
