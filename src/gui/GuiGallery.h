#pragma once
// A developer screen with the GUI kit's widgets side by side: the text
// buttons in their looks, a locked button counting down, the text dialog,
// nine-slice and bordered panels, the corner buttons, the coin counter
// counting up, the tutorial spotlight and a text input. Every widget is live
// and every tap reaches it through the stage. It loads the shipped atlases
// itself and builds once they are in; it runs on frames alone, so a headless
// run gives the same picture every time. Not game content.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fonts/MTextField.h"
#include "foundation/IGlobalStage.h"
#include "gstage/TextureCreator.h"
#include "gui/BorderClassicSkin.h"
#include "gui/ButtonGold.h"
#include "gui/ButtonLocalization.h"
#include "gui/ButtonMorvi.h"
#include "gui/ButtonMorviTimer.h"
#include "gui/ButtonSoundControler.h"
#include "gui/GSpriteGUI.h"
#include "gui/GUIManager.h"
#include "gui/InputText.h"
#include "gui/PopUpTextInfo.h"
#include "gui/Scale9Sprite.h"
#include "gui/ShapeClassic.h"
#include "gui/TutorialViewPortManager.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlPictureDecoder.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"
#include "platform/text/TtfTextEngine.h"

namespace morvi::gui {

class GuiGallery {
public:
    // Where the widgets stand, design pixels.
    static constexpr double BUTTONS_Y = 74;
    static constexpr double BUTTON_STEP_X = 185;
    static constexpr double BUTTONS_X = 20;
    static constexpr double SECOND_ROW_Y = 166;
    static constexpr double PANELS_Y = 262;
    static constexpr double INPUT_X = 30;
    static constexpr double INPUT_Y = 392;
    static constexpr std::int32_t INPUT_WIDTH = 262;
    static constexpr std::int32_t INPUT_HEIGHT = 40;
    // The counter gains this much every so many frames.
    static constexpr std::int32_t COIN_GAIN = 275;
    static constexpr std::int32_t COIN_FRAMES = 30;

    // The fonts are set up and the renderer started; zoom is screen pixels a
    // design pixel, as the camera shows them. The atlases come from the asset root.
    GuiGallery(platform::Runtime& runtime, platform::Renderer& renderer, platform::TtfTextEngine& text,
               foundation::IGlobalStage& globalStage, double zoom);
    ~GuiGallery();
    GuiGallery(const GuiGallery&) = delete;
    GuiGallery& operator=(const GuiGallery&) = delete;

    bool ready() const { return m_ready; }
    // The atlases could not be loaded: nothing will show.
    bool failed() const { return m_failed; }
    // Dispatched once the widgets stand.
    platform::Signal<> SIGNAL_READY;

    // For the tests and the screen's own echo.
    const fonts::MTextField* status() const { return m_status; }
    const fonts::MTextField* echo() const { return m_echo; }
    InputText* input() const { return m_input.get(); }
    PopUpTextInfo* dialog() const { return m_dialog.get(); }
    TutorialViewPortManager* spotlight() const { return m_spotlight.get(); }

private:
    void o_build();
    ButtonMorvi& o_button(const std::string& label, double x, double y, std::int32_t shape = MorviShape::SIZE_4);
    fonts::MTextField* o_caption(const std::string& text, double x, double y);
    void o_tapped(const std::string& what);
    void o_frame();

    platform::Runtime& m_runtime;
    platform::Renderer& m_renderer;
    platform::TtfTextEngine& m_text;
    foundation::IGlobalStage& m_globalStage;
    double m_zoom;

    platform::AssetLoader m_files;
    platform::SdlPictureDecoder m_decoder;
    std::unique_ptr<gstage::TextureCreator> m_atlases;
    std::shared_ptr<config::IGraphicsDatabase> m_database;
    bool m_ready = false;
    bool m_failed = false;

    GSpriteGUI* m_guiRoot = nullptr;
    std::unique_ptr<GUIManager> m_gui;
    GSpriteGUI* m_page = nullptr;
    std::vector<std::unique_ptr<ButtonMorvi>> m_buttons;
    std::unique_ptr<ButtonMorviTimer> m_timer;
    std::vector<std::unique_ptr<Scale9Sprite>> m_panels;
    std::vector<std::unique_ptr<BorderClassicSkin>> m_borders;
    std::unique_ptr<ShapeClassic> m_inputBack;
    std::unique_ptr<ButtonGold> m_gold;
    std::unique_ptr<ButtonLocalization> m_language;
    std::unique_ptr<ButtonSoundControler> m_sound;
    std::unique_ptr<PopUpTextInfo> m_dialog;
    std::unique_ptr<TutorialViewPortManager> m_spotlight;
    std::unique_ptr<InputText> m_input;
    std::vector<fonts::MTextField*> m_captions;  // the fields belong to the font presets
    fonts::MTextField* m_status = nullptr;
    fonts::MTextField* m_echo = nullptr;

    std::int32_t m_coins = 120;
    std::int64_t m_frames = 0;
    std::int32_t m_taps = 0;
    bool m_spotlightOn = true;
    platform::Connection m_frameSlot;
};

}  // namespace morvi::gui
