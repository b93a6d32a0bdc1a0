// The corner buttons as the game runs them: which stand where the player is,
// the sound button stepping the stored mode into the sound model, and the
// language choice putting a language in force with its "loading" line, the
// owner told to store it and the flag following a second later, on the
// dialogs' test screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GraphicsDatabase.h"
#include "controller/CornerButtonsController.h"
#include "fonts/GFont.h"
#include "localisation/Localization.h"
#include "DialogPictures.h"

namespace morvi::controller {
namespace {

using localisation::Localization;
using popUp::test::DialogScreen;
using soundEngine::SoundModel;

// A fresh profile, sound model and controller for each test, on the screen the tests share. The
// controller is given references to the profile and the sound model, and its callback writes to
// stored, so buttons is declared last: members are destroyed in reverse order, and it goes first.
struct Corner {
    std::unique_ptr<playerProfile::PlayerProfile> profile;
    SoundModel sound{[] { return DialogScreen::rt().getTimer(); }};
    std::vector<std::string> stored;
    std::unique_ptr<CornerButtonsController> buttons;

    Corner() {
        test::screenFonts();
        // The clock is the screen's and the other callable answers 0.5 every time, so neither
        // makes one run differ from the next.
        profile = std::make_unique<playerProfile::PlayerProfile>([] { return DialogScreen::rt().wallClock(); },
                                                                  [] { return 0.5; });
        profile->_initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // The callback only notes the language ids, in place of the owner's storing. It captures
        // this, so a Corner has to stay where it was built.
        buttons = std::make_unique<CornerButtonsController>(
            *DialogScreen::get().gui, *DialogScreen::get().hub, DialogScreen::rt(), *profile, sound,
            [this](const std::string& id) { stored.push_back(id); });
    }
    // Gives the bare pointer, so that tests compare which texture is shown, not its pixels. The
    // lookup throws for an id still at -1, so the pictures have to be loaded first.
    static const platform::Texture* picture(std::int32_t id) { return config::GraphicsDatabase::_getTexture(id).get(); }
};

TEST(CornerButtonsController, BothWithTheMenusTheSoundButtonAloneInTheInGameMenuNoneInALevel) {
    ASSERT_TRUE(DialogScreen::loaded());
    Corner c;
    gui::ButtonLocalization& language = c.buttons->_getLanguageButton();
    gui::ButtonSoundControler& sound = c.buttons->_getSoundButton();
    EXPECT_FALSE(language._getActivated()) << "hidden until the menus show";
    EXPECT_FALSE(sound._getActivated());
    using Place = CornerButtonsController::Place;
    // The rows run in order on one controller, so each also tests a change of place: Level is
    // entered once from the menus and once from the in-game menu, and the last row shows that the
    // language button comes back.
    const struct {
        Place place;
        bool language, sound;
    } table[] = {{Place::Menus, true, true},
                 {Place::Level, false, false},
                 {Place::InGameMenu, false, true},
                 {Place::Level, false, false},
                 {Place::Menus, true, true}};
    for (const auto& row : table) {
        c.buttons->_showFor(row.place);
        EXPECT_EQ(language._getActivated(), row.language) << static_cast<int>(row.place);
        EXPECT_EQ(sound._getActivated(), row.sound) << static_cast<int>(row.place);
    }
    // Level hides both buttons, so neither is left showing on the shared screen.
    c.buttons->_showFor(Place::Level);
}

TEST(CornerButtonsController, TheSoundButtonStepsTheModeStoresItAndPlaysIt) {
    ASSERT_TRUE(DialogScreen::loaded());
    Corner c;
    using N = config::BitmapkontextNames;
    EXPECT_EQ(c.buttons->_getSoundButton()._getIcon().texture().get(), Corner::picture(N::signVolumeLevel2))
        << "a new profile has sound and music";
    // One full round from a new profile's sound and music: sound alone, mute, then both again.
    // Each row builds on the step before it, so their order matters.
    const struct {
        std::string mode;
        std::int32_t icon;
        bool music;
    } steps[] = {{SoundModel::MODE_SOUND, N::signVolumeLevel1, false},
                 {SoundModel::MODE_MUTE, N::signVolumeLevel0, false},
                 {SoundModel::MODE_SOUND_MUSIC, N::signVolumeLevel2, true}};
    for (const auto& step : steps) {
        // Fires the button's signal without a tap; the stored mode, the icon and the music volume
        // all have to follow from this one dispatch.
        c.buttons->_getSoundButton().SIGNAL_CHANGE_SOUND_MODEL.dispatch();
        EXPECT_EQ(c.profile->_getSoundModel(), step.mode);
        EXPECT_EQ(c.buttons->_getSoundButton()._getIcon().texture().get(), Corner::picture(step.icon)) << step.mode;
        // Asks the engine, not the profile: with MODE_SOUND the game is not mute, yet the music
        // volume has to be 0.
        EXPECT_EQ(c.sound._getMusicEngine()._getVolume() > 0, step.music) << step.mode;
    }
}

TEST(CornerButtonsController, AChosenLanguageReWordsTheTextsAndIsHandedOnToBeStored) {
    ASSERT_TRUE(DialogScreen::loaded());
    // The language is static and may be left over from another test; the CAMPAIGN text and the
    // click on the language in force below both need English.
    DialogScreen::language(Localization::_LNG_ENGLISH);
    Corner c;
    popUp::PopUpLocalization& dialog = c.buttons->_getPopUp();
    c.buttons->_showFor(CornerButtonsController::Place::Menus);
    c.buttons->_getLanguageButton().SIGNAL_OPEN_LOCALIZATION.dispatch();
    ASSERT_TRUE(dialog._getActivated());
    DialogScreen::step(20);
    // A text of the screens, bound as theirs are.
    fonts::MTextField* campaign = fonts::GFont::_getFontMorviSolid(24);
    Localization::_mapAndUpdateBasic(campaign, Localization::BUTTON_CAMPAIGN);
    // The text is optional: one never set reads as "" and fails the comparison instead of
    // throwing.
    ASSERT_EQ(campaign->_getText().value_or(""), "CAMPAIGN");

    // The one in force changes nothing.
    dialog._getLanguageButton(0).SIGNAL_CLICK.dispatch(gstage::UserData{});
    EXPECT_FALSE(dialog._isLoading());

    DialogScreen::tapAt(*dialog._getLanguageButton(1).m_buttonArea->_getGraphics(), 20, 20);
    EXPECT_TRUE(dialog._isLoading()) << "the loading line first";
    // The tap alone does not change the language; that happens in the frames stepped below, after
    // the loading line is already up.
    EXPECT_EQ(Localization::_getCurrentLanguage(), Localization::_LNG_ENGLISH);
    // A tap on a third language while the second is loading. Had it counted, Slovak would not be
    // in force after the three frames.
    DialogScreen::tapAt(*dialog._getLanguageButton(2).m_buttonArea->_getGraphics(), 20, 20);
    DialogScreen::step(3);
    EXPECT_FALSE(dialog._isLoading());
    EXPECT_EQ(Localization::_getCurrentLanguage(), Localization::_LNG_SLOVAK) << "no second choice while loading";
    // A single entry shows that neither the click on the language in force nor the tap during
    // loading reached the callback.
    EXPECT_EQ(c.stored, std::vector<std::string>{Localization::_LNG_SLOVAK});
    EXPECT_EQ(dialog._getMarked(), Localization::_LNG_SLOVAK);
    EXPECT_EQ(campaign->_getText().value_or(""), Localization::_getLocalization(Localization::BUTTON_CAMPAIGN));
    // Rules out that the lookup above gave the English word for Slovak as well, which would let
    // the comparison before it pass with nothing re-worded.
    EXPECT_NE(campaign->_getText().value_or(""), "CAMPAIGN");

    // The flag a second after the change.
    const platform::Texture* flag = c.buttons->_getLanguageButton()._getFlag().texture().get();
    // Two looks around the delay: 20 frames on, the old flag still stands, and after 45 the Slovak
    // one has replaced it.
    DialogScreen::step(20);
    EXPECT_EQ(c.buttons->_getLanguageButton()._getFlag().texture().get(), flag);
    DialogScreen::step(25);
    EXPECT_EQ(c.buttons->_getLanguageButton()._getFlag().texture().get(),
              Corner::picture(config::BitmapkontextNames::flagSk));

    // Chooses through the controller without the dialog's button, and the bound text has to follow
    // in the same way. It also leaves the shared language at English.
    c.buttons->_selectLanguage(Localization::_LNG_ENGLISH);
    DialogScreen::step(3);
    EXPECT_EQ(Localization::_getCurrentLanguage(), Localization::_LNG_ENGLISH);
    EXPECT_EQ(campaign->_getText().value_or(""), "CAMPAIGN");
    // Closes the dialog and then hides the buttons, so the shared screen is left without them.
    dialog._backClick();
    EXPECT_FALSE(dialog._getActivated());
    c.buttons->_showFor(CornerButtonsController::Place::Level);
}

}  // namespace
}  // namespace morvi::controller
