// Fields kept worded by the localisation service: a language change gives up
// their textures, then draws the new texts in the new language's font.

#include <gtest/gtest.h>

#include "FieldTestEnv.h"
#include "localisation/Localization.h"

using namespace morvi;
using namespace morvi::fonts;
using morvi::localisation::Localization;

namespace {

// The service holds bound fields for the whole run, so their manager, engine
// and registry live as long as the program.
struct Bound {
    platform::TtfTextEngine engine{test::deviceFontOnly()};
    platform::TextureRegistry textures;
    MTextFieldManager manager{engine, textures, platform::test::shippedFonts()};
};

Bound& bound() {
    static Bound b;
    return b;
}

std::string plainText(const std::string& key) { return Localization::_getLocalization(key); }

}  // namespace

TEST(LocalizedField, LanguageChangeRewordsInTheLanguagesFont) {
    test::SettingsGuard settings;
    foundation::Constants::_TEXT_SCALE = 1;
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    MTextFieldManager& manager = bound().manager;
    MTextField* ok = manager._createNewTextField(MTextFieldManager::CURRENT_FONT, 24);
    MTextField* empty = manager._createNewTextField(MTextFieldManager::CURRENT_FONT, 24);
    Localization::_mapAndUpdateBasic(ok, "#BUTTON_OK");
    Localization::_mapAndUpdateBasic(empty, "#BUTTON_EMPTY");
    EXPECT_EQ(*ok->_getText(), plainText("#BUTTON_OK"));
    EXPECT_EQ(*empty->_getText(), " ");
    ASSERT_NE(ok->texture(), nullptr);
    const std::string englishKey = ok->textureName();
    EXPECT_NE(englishKey.find("_walibi-holland_"), std::string::npos);

    int refreshed = 0;
    const auto slot = Localization::SIGNAL_REFRESH_LOCALIZACTION.add([&] {
        ++refreshed;
        EXPECT_EQ(*ok->_getText(), plainText("#BUTTON_OK"));  // every field already re-worded
    });

    // What the controller does: give up the textures, later initialise.
    Localization::_disposeAllMapTextures();
    EXPECT_EQ(ok->texture(), nullptr);
    EXPECT_EQ(bound().textures.getTexture(englishKey), nullptr);
    Localization::_initLanguages(Localization::_LNG_RUSSIAN);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(MTextFieldManager::CURRENT_FONT, MTextFieldManager::_TROIKA);
    const std::string russian = plainText("#BUTTON_OK");
    EXPECT_EQ(*ok->_getText(), russian);
    ASSERT_NE(ok->texture(), nullptr);
    EXPECT_NE(ok->textureName().find("_troika_"), std::string::npos) << ok->textureName();
    // Drawn in troika: the width of the Russian text in that font.
    const platform::TextLayout layout = bound().engine.layoutMarkup(
        russian, platform::test::style(MTextFieldManager::_TROIKA, 24, true), {});
    EXPECT_EQ(ok->texture()->region().width, static_cast<std::int32_t>(layout.width + 10));

    // Back to English: the same key as before, drawn anew.
    Localization::_disposeAllMapTextures();
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    EXPECT_EQ(ok->textureName(), englishKey);
    EXPECT_NE(bound().textures.getTexture(englishKey), nullptr);
    Localization::SIGNAL_REFRESH_LOCALIZACTION.remove(slot);
}

TEST(LocalizedField, SystemFontFlagTakesEffectAtTheNextDrawing) {
    test::SettingsGuard settings;
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    MTextField* f = bound().manager._createNewTextField(MTextFieldManager::CURRENT_FONT, 24);
    Localization::_mapAndUpdateBasic(f, "#BUTTON_SHOP");
    EXPECT_EQ(f->textureName().find("_device_"), std::string::npos);
    Localization::_SYSTEM_FONT_REQUIRED = true;
    Localization::o_refreshLanguages();
    EXPECT_NE(f->textureName().find("_device_"), std::string::npos) << f->textureName();
    // Every known language turns it off again.
    Localization::_initLanguages(Localization::_LNG_SLOVAK);
    EXPECT_FALSE(Localization::_SYSTEM_FONT_REQUIRED);
    EXPECT_EQ(f->textureName().find("_device_"), std::string::npos);
}
