#pragma once
// What the field tests share: the shipped fonts, a text engine and a texture
// registry of their own (no GPU: the registry only keeps pictures), and the
// global settings the fields read, put back after each test.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "../text/TextTestFonts.h"
#include "fonts/GFont.h"
#include "fonts/MTextField.h"
#include "fonts/MTextFieldManager.h"
#include "foundation/Constants.h"
#include "localisation/Localization.h"
#include "platform/render/TextureRegistry.h"
#include "platform/text/TtfTextEngine.h"

namespace morvi::fonts::test {

inline platform::FontRegistry deviceFontOnly() {
    platform::FontRegistry fonts;
    fonts.registerDeviceFont(platform::test::shippedFonts());
    return fonts;
}

// A manager on a registry and an engine of the test's own; the text scale is
// set before the first field is made.
class FieldTest : public ::testing::Test {
protected:
    explicit FieldTest(double textScale = 1) {
        foundation::Constants::_TEXT_SCALE = textScale;
        MTextFieldManager::CURRENT_FONT = MTextFieldManager::_WALIBI_HOLAND;
        MTextFieldManager::OFFSET_FONT_SIZE = 1;
        localisation::Localization::_SYSTEM_FONT_REQUIRED = false;
    }

    MTextField* field(std::int32_t size = 24, std::uint32_t colour = 0xFFFFFF, FilterList filters = nullptr,
                      const std::string& font = MTextFieldManager::_WALIBI_HOLAND) {
        return manager._createNewTextField(font, size, colour, std::move(filters));
    }

    platform::TtfTextEngine engine{deviceFontOnly()};
    platform::TextureRegistry textures;
    MTextFieldManager manager{engine, textures, platform::test::shippedFonts()};
};

inline FilterList filterList(std::initializer_list<platform::BitmapFilter> filters) {
    return std::make_shared<const std::vector<platform::BitmapFilter>>(filters);
}

}  // namespace morvi::fonts::test
