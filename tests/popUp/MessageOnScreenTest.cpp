/*
 * Shows one localised line on the screen and checks its position, colour and text, and that
 * closing the message takes it out of the GUI layers again.
 */
#include <gtest/gtest.h>

#include "DialogScreen.h"
#include "fonts/GFont.h"
#include "popUp/PopUpMessageOnScreen.h"

namespace morvi::popUp {
namespace {

using test::DialogScreen;

TEST(PopUpMessageOnScreen, CentresItsLineOnTheGivenPointInTheColourAsked) {
    auto& s = DialogScreen::get();
    static PopUpMessageOnScreen* message = new PopUpMessageOnScreen(*s.gui, *s.hub);
    localisation::Localization::_mapAndUpdateBasic(message->_setText(), "#TUTORIAL_TAP");
    message->_setTextOnScreen(380, 100, fonts::GFont::COLOR_GREEN);
    message->_activate(true);
    fonts::MTextField* text = message->_setText();
    // The field starts 240 to the left of the point asked for, so 380 becomes 140. The height is
    // used as given.
    EXPECT_DOUBLE_EQ(text->x(), 380 - 240);
    EXPECT_DOUBLE_EQ(text->y(), 100);
    EXPECT_EQ(text->_colorRedraw(), fonts::GFont::COLOR_GREEN);
    EXPECT_EQ(text->_getText().value_or(""), "TAP");
    EXPECT_TRUE(s.guiRoot->contains(*text)) << "shown in the GUI layers";
    message->_activate(false);
    EXPECT_FALSE(s.guiRoot->contains(*text));
}

}  // namespace
}  // namespace morvi::popUp
