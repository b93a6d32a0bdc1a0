/*
 * Sets up the global GUI state, loads the atlases and, when they arrive, builds one page of live
 * widgets. The constructor only starts the load; o_build does the rest from the ready handler and
 * sets m_ready at its end. After that, taps go through o_tapped to the status line, and the
 * stage's frame signal drives the coin counter and the timer button through o_frame. The
 * destructor takes things apart from the widgets down to the layers, the pooled sprites and the
 * database.
 */
#include "gui/GuiGallery.h"

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "gui/LayerConfig.h"
#include "gui/MobilePositionDefinitions.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::gui {

namespace {

constexpr std::int32_t GOLD_POSITION = 5;  // _BUTTON_GOLD
constexpr std::int32_t TIMER_LOCK_MS = 9000;

// The text dialog with words of its own: the game's dialogs fill it in the same way.
class GalleryDialog : public PopUpTextInfo {
public:
    GalleryDialog(GUIManager& guiManager, foundation::IGlobalStage& globalStage)
        : PopUpTextInfo(guiManager, globalStage, 460, 280) {
        m_titleText->_setText("Text dialog");
        m_mainText->_setText("A title, a text and an OK button on a nine-slice panel, over a dim.");
    }
};

}  // namespace

GuiGallery::GuiGallery(platform::Runtime& runtime, platform::Renderer& renderer, platform::TtfTextEngine& text,
                       foundation::IGlobalStage& globalStage, double zoom)
    : m_runtime(runtime),
      m_renderer(renderer),
      m_text(text),
      m_globalStage(globalStage),
      m_zoom(zoom > 0 ? zoom : 1),
      m_files(runtime) {
    // Checked before the shared constants and managers are written, so a failed construction
    // leaves them as they were.
    if (!fonts::GFont::m_managerText) throw platform::IllegalOperationError("the gallery needs the fonts set up");
    using foundation::Constants;
    const platform::Stage& stage = runtime.stage();
    Constants::_STAGE_WIDTH = stage.width();
    Constants::_STAGE_HEIGHT = stage.height();
    // The constant is the inverse of the zoom: 2 screen pixels a design pixel give 0.5. The
    // constructor has replaced a zoom of 0 or less by 1, so the division is defined.
    Constants::_CAMERA_ZOOM = 1 / m_zoom;
    // An existing sprite pool is kept, because other sprites may already come from it.
    if (!StaticManager::spritePool()) StaticManager::_init([&runtime] { return runtime.random(); });
    PositionManager::_setDefinitions(MobilePositionDefinitions()._getDefinitions());
    PositionManager::_init(stage.width(), stage.height(), m_zoom);
    // A language already set stays: setting one re-words every label bound so far.
    try {
        // Called only for its exception, which tells that no language is set yet.
        localisation::Localization::_getCurrentLanguage();
    } catch (const platform::IllegalOperationError&) {
        localisation::Localization::_initLanguages(localisation::Localization::_LNG_ENGLISH);
    }

    m_atlases = std::make_unique<gstage::TextureCreator>(runtime, m_files, renderer.textures(), m_decoder, true);
    // Both handlers are connected before _load, so a result cannot arrive unheard. The database is
    // published before o_build because the panels look up their texture through it.
    m_atlases->_ready().add([this](const std::shared_ptr<config::IGraphicsDatabase>& db) {
        m_database = db;
        config::GraphicsDatabase::_setDatabase(db);
        o_build();
    });
    m_atlases->_fault().add([this] { m_failed = true; });
    m_atlases->_load("config", "asset/output/atlases/", "kontext", 2, 0, 1);
}

GuiGallery::~GuiGallery() {
    if (m_atlases) m_atlases->_dispose();
    // Without m_ready the widget pointers below may still be null, as after a failed load.
    if (!m_ready) return;
    m_input.reset();
    // The widgets were given a reference to m_gui, so they are switched off and destroyed while it
    // still exists.
    m_spotlight->_activate(false);
    m_dialog->_activate(false);
    m_language->_activate(false);
    m_sound->_activate(false);
    m_gui->_getLayer()._removeChild(m_gold->_getGraphics());
    m_gui->_getLayer()._removeChild(m_page);
    m_spotlight.reset();
    m_dialog.reset();
    m_language.reset();
    m_sound.reset();
    m_gold.reset();
    // The page lets go of its children before their owners are destroyed, and returns to the pool
    // empty.
    m_page->removeChildren();
    m_buttons.clear();
    m_timer.reset();
    m_panels.clear();
    m_borders.clear();
    m_inputBack.reset();
    StaticManager::_setSpriteGUI(m_page);
    // The layer manager works on the root sprite without owning it, so it goes before the root
    // returns to the pool.
    m_gui.reset();
    StaticManager::_setSpriteGUI(m_guiRoot);
    config::GraphicsDatabase::_setDatabase(nullptr);
    // The atlases leave the registry, so that another gallery can load them again.
    m_database->_dispose();
}

void GuiGallery::o_build() {
    using config::BitmapkontextNames;
    // The GUI layers go above the stage, as the application puts them.
    m_guiRoot = StaticManager::_getSpriteGUI();
    m_guiRoot->mouseChildren(true);
    m_renderer.root().addChild(*m_guiRoot);
    m_gui = std::make_unique<GUIManager>(LayerConfig::__DEPTH, LayerConfig::_getLayerId(), m_guiRoot);
    m_page = StaticManager::_getSpriteGUI(LayerConfig::SCREEN_MAIN_MENU_BACKGROUND);
    m_page->mouseChildren(true);
    m_gui->_getLayer()._addChild(m_page);

    fonts::MTextField* title = fonts::GFont::_getFontMorviYellow(30);
    title->_width(foundation::Constants::_DEFAULT_WIDTH);
    title->_alignC();
    title->_setText("GUI gallery");
    title->y(14);
    m_page->addChild(*title);

    // The text button in its looks: as made, under the pointer, selected, and taking no taps.
    const char* looks[] = {"Normal", "Over", "Selected", "Disabled"};
    for (int i = 0; i < 4; ++i) {
        // The buttons stand at x 20, 205, 390 and 575.
        ButtonMorvi& b = o_button(looks[i], BUTTONS_X + i * BUTTON_STEP_X, BUTTONS_Y);
        if (i == 1) {
            // Only the background is brightened; the label keeps its colour.
            gstage::GSpriteElementary* bg = b.m_bgTexture->_getGraphics();
            bg->red(2);
            bg->green(2);
            bg->blue(2);
        } else if (i == 2) {
            b._stateSelected();
        } else if (i == 3) {
            // The click handler from o_button stays connected, but the tap area no longer takes
            // the taps that would fire it.
            b.m_buttonArea->_getGraphics()->mouseEnabled(false);
            b._getGraphics()->alpha(0.5);
        }
    }

    m_timer = std::make_unique<ButtonMorviTimer>([this] { return m_runtime.getTimer(); }, gstage::UserData{},
                                                 MorviShape::SIZE_4, 24);
    m_timer->_text->_setText("Locked");
    m_timer->_getGraphics()->x(BUTTONS_X);
    m_timer->_getGraphics()->y(SECOND_ROW_Y);
    // Each accepted tap locks the button again for the full 9000 ms.
    m_timer->SIGNAL_CLICK.add([this](const gstage::UserData&) {
        o_tapped("Locked");
        m_timer->_setTimer(TIMER_LOCK_MS, true);
    });
    m_page->addChild(*m_timer->_getGraphics());
    m_timer->_setTimer(TIMER_LOCK_MS, true);

    m_dialog = std::make_unique<GalleryDialog>(*m_gui, m_globalStage);
    // The text input lies above every layer, the dim included: it steps aside while the dialog is open.
    m_dialog->SIGNAL_CLICK.add([this] {
        o_tapped("OK");
        m_dialog->_activate(false);
        m_input->_getGraphics()->visible(true);
        m_input->_getGraphics()->active(true);
    });
    // This handler is added to the one from o_button, so a tap also shows in the status line. The
    // focus is dropped here and the OK handler does not give it back.
    o_button("Dialog", BUTTONS_X + BUTTON_STEP_X, SECOND_ROW_Y).SIGNAL_CLICK.add([this](const gstage::UserData&) {
        m_dialog->_activate(true);
        m_input->_getGraphics()->setFocus(false);
        m_input->_getGraphics()->visible(false);
        m_input->_getGraphics()->active(false);
    });
    o_button("Spotlight", BUTTONS_X + 2 * BUTTON_STEP_X, SECOND_ROW_Y)
        .SIGNAL_CLICK.add([this](const gstage::UserData&) {
            // The flag starts true, matching the activation at the end of o_build, so the first
            // tap switches the spotlight off.
            m_spotlightOn = !m_spotlightOn;
            m_spotlight->_activate(m_spotlightOn);
        });

    // Nine-slice panels and bordered frames at a few sizes.
    const double panels[][2] = {{40, 30}, {80, 44}, {130, 60}};
    // x runs on through both loops, which puts panels and frames in one row with gaps of 16; a
    // frame 100 wide moves the next one on by 116.
    double x = BUTTONS_X;
    for (const auto& size : panels) {
        auto p = std::make_unique<Scale9Sprite>(size[0], size[1], 10, 10, 10, 10);
        p->_setTexture(config::GraphicsDatabase::_getTexture(BitmapkontextNames::blackBg));
        p->x(x);
        p->y(PANELS_Y);
        m_page->addChild(*p);
        x += p->_getWidth() + 16;
        m_panels.push_back(std::move(p));
    }
    const std::int32_t borders[][2] = {{100, 38}, {80, 60}, {120, 80}};
    for (const auto& size : borders) {
        auto b = std::make_unique<BorderClassicSkin>(size[0], size[1]);
        b->_getGraphics()->x(x);
        b->_getGraphics()->y(PANELS_Y);
        m_page->addChild(*b->_getGraphics());
        x += size[0] + 16;
        m_borders.push_back(std::move(b));
    }
    o_caption("Nine-slice panels and bordered frames", BUTTONS_X, PANELS_Y + 84);

    // The corner buttons and the coin counter, where the game puts them.
    m_language = std::make_unique<ButtonLocalization>(*m_gui, m_globalStage);
    m_language->_selectFlag(localisation::Localization::_LNG_ENGLISH);
    m_language->SIGNAL_OPEN_LOCALIZATION.add([this] { o_tapped("Language"); });
    m_language->_activate(true);
    m_sound = std::make_unique<ButtonSoundControler>(*m_gui, m_globalStage);
    m_sound->_soundModel("soundAndMusic");
    m_sound->SIGNAL_CHANGE_SOUND_MODEL.add([this] { o_tapped("Sound"); });
    m_sound->_activate(true);
    m_gold = std::make_unique<ButtonGold>();
    // The place comes from the definitions the constructor handed to PositionManager, which must
    // be initialised by now.
    PositionManager::_setPosition(GOLD_POSITION, *m_gold->_getGraphics());
    m_gold->SINGLA_CLICK_ON_PANEL.add([this] { o_tapped("Coins"); });
    m_gui->_getLayer()._addChild(m_gold->_getGraphics());
    m_gold->_setValue(m_coins);

    // The text input on a light panel, its text echoed into a markup field.
    m_inputBack = std::make_unique<ShapeClassic>(INPUT_WIDTH + 8, INPUT_HEIGHT + 8, 0xF4F1E6);
    m_inputBack->_getGraphics()->x(INPUT_X - 4);
    m_inputBack->_getGraphics()->y(INPUT_Y - 4);
    m_page->addChild(*m_inputBack->_getGraphics());
    // Made before the input, whose change handler writes to m_echo without a null check.
    m_echo = o_caption("", INPUT_X + INPUT_WIDTH + 24, INPUT_Y + 6);
    m_input = std::make_unique<InputText>(platform::NativeTextInput::Services{m_runtime, m_text, m_renderer.textures()},
                                          "Enter your nickname", INPUT_WIDTH, INPUT_HEIGHT, 24, 19);
    // Typed text goes in as plain text, so that a character such as the < in "Morvi <3" is not
    // read as markup.
    m_input->_signalChangeInput.add([this](const std::string& typed) { m_echo->_setPlainText("Typed: " + typed); });
    platform::NativeTextInput& field = *m_input->_getGraphics();
    field.x(INPUT_X);
    field.y(INPUT_Y);
    // Above everything, as the platform's own field lies over the GPU view.
    m_renderer.root().addChild(field);
    // Taking the focus clears the default text, so the value is set afterwards.
    field.setFocus(true);
    m_input->_setValue("Morvi <3");
    m_echo->_setPlainText("Typed: " + m_input->_getValue());

    // The spotlight around the text input; the veil lies under the counter and the corner buttons.
    m_spotlight = std::make_unique<TutorialViewPortManager>(*m_gui, m_globalStage, false);
    // The centre is (161, 412) and the opening 322 by 70, which leaves 30 free at the sides of the
    // input and 15 above and below.
    m_spotlight->_setPosition(INPUT_X + INPUT_WIDTH / 2.0, INPUT_Y + INPUT_HEIGHT / 2.0);
    m_spotlight->_setViewPort(INPUT_WIDTH + 60, INPUT_HEIGHT + 30);
    m_spotlight->_setStartAlpha(0.45);
    m_spotlight->_setEndAlpha(0.45);
    m_spotlight->_activate(true);

    m_status = o_caption("Tap a widget", BUTTONS_X, 448);
    // Connected late because o_frame uses m_gold and m_timer unchecked.
    m_frameSlot = m_globalStage._onEnterFrame().connect([this] { o_frame(); });
    // Set before the dispatch, so a listener that asks ready() gets true.
    m_ready = true;
    SIGNAL_READY.dispatch();
}

ButtonMorvi& GuiGallery::o_button(const std::string& label, double x, double y, std::int32_t shape) {
    // The vector holds pointers, so the returned reference stays valid when later buttons make it
    // grow.
    m_buttons.push_back(std::make_unique<ButtonMorvi>(gstage::UserData{}, shape, 24));
    ButtonMorvi& b = *m_buttons.back();
    b._text->_setText(label);
    b._getGraphics()->x(x);
    b._getGraphics()->y(y);
    b.SIGNAL_CLICK.add([this, label](const gstage::UserData&) { o_tapped(label); });
    m_page->addChild(*b._getGraphics());
    return b;
}

fonts::MTextField* GuiGallery::o_caption(const std::string& text, double x, double y) {
    fonts::MTextField* f = fonts::GFont::_getFontMorviSolid(18);
    f->_setText(text);
    f->x(x);
    f->y(y);
    m_page->addChild(*f);
    // These pointers do not own the fields; the page only shows them.
    m_captions.push_back(f);
    return f;
}

void GuiGallery::o_tapped(const std::string& what) {
    ++m_taps;
    // The running count makes a second tap on the same widget visible too.
    m_status->_setText("Tapped " + what + " (" + std::to_string(m_taps) + ")");
}

void GuiGallery::o_frame() {
    ++m_frames;
    // The gain depends on frames, not on time: the counter's target goes from 120 to 395 at frame
    // 30 and to 670 at frame 60.
    if (m_frames % COIN_FRAMES == 0) {
        m_coins += COIN_GAIN;
        m_gold->_setValue(m_coins);
    }
    m_gold->_update();
    m_timer->_update();
}

}  // namespace morvi::gui
