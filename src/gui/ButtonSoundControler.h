#pragma once
// The corner button at the top right that changes the sound mode; it shows
// the volume icon of the current mode.

#include <memory>
#include <string>

#include "gstage/GSpriteElementary.h"
#include "gui/ButtonMorvi.h"
#include "gui/PopUpAbstract.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class ButtonSoundControler : public PopUpAbstract {
public:
    ButtonSoundControler(GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~ButtonSoundControler() override;

    // "mute", "sound" or "soundAndMusic"; any other text leaves the icon.
    void _soundModel(const std::string& mode);
    const gstage::GSpriteElementary& _getIcon() const { return *m_icon; }

    platform::Signal<> SIGNAL_CHANGE_SOUND_MODEL;

protected:
    std::unique_ptr<ButtonMorvi> m_button;
    gstage::GSpriteElementary* m_icon;
    platform::ConnectionList m_relays;
};

}  // namespace morvi::gui
