// Fields kept worded by the localisation service: a language change gives up
// their textures, then draws the new texts in the new language's font.
// Fields that are destroyed leave the service.

#include <gtest/gtest.h>

#include <memory>

#include "FieldTestEnv.h"
#include "localisation/Localization.h"

using namespace morvi;
using namespace morvi::fonts;
using morvi::localisation::Localization;

namespace {

// Fields stay bound while they live, and later tests change the language:
// these live as long as the program, with their manager, engine and registry.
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

TEST(LocalizedField, FieldsThatGoWithTheirManagerAreNotWordedAgain) {
    foundation::Constants::_TEXT_SCALE = 1;
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    platform::TtfTextEngine engine{test::deviceFontOnly()};
    platform::TextureRegistry textures;
    // A text no other test words in the shared manager: a second start-up
    // leaves this field with its texture, which no later test may share.
    MTextField* stays = bound().manager._createNewTextField(MTextFieldManager::CURRENT_FONT, 24);
    Localization::_mapAndUpdateBasic(stays, "#BUTTON_YES");

    // A manager of its own, and the presets started twice as a second
    // start-up does: the first presets' fields go with their manager.
    auto manager = std::make_unique<MTextFieldManager>(engine, textures, platform::test::shippedFonts());
    MTextField* plain = manager->_createNewTextField(MTextFieldManager::CURRENT_FONT, 24);
    Localization::_mapAndUpdateBasic(plain, "#BUTTON_BACK");
    GFont::_init(true, engine, textures, platform::test::shippedFonts());
    MTextField* composed = GFont::_getFontMorviSolid();
    Localization::_mapAndUpdateAdvanced(composed, Localization::COMPLETED, " 50%");
    Localization::_mapAndUpdateAdvancedSubstitue(composed, "#GLOBAL_ACHIEVEMENTS_LOCK", 30);
    manager.reset();
    GFont::_init(true, engine, textures, platform::test::shippedFonts());
    MTextField* again = GFont::_getFontMorviSolid();
    Localization::_mapAndUpdateAdvanced(again, Localization::COMPLETED, " 50%");

    Localization::_disposeAllMapTextures();
    Localization::_initLanguages(Localization::_LNG_SLOVAK);
    EXPECT_EQ(*stays->_getText(), plainText("#BUTTON_YES"));
    EXPECT_EQ(*again->_getText(), plainText(Localization::COMPLETED) + " 50%");
    ASSERT_NE(again->texture(), nullptr);
}
