#pragma once
// One line of the credits: its text field and its y in the list.

#include <cstdint>

#include "fonts/MTextField.h"

namespace morvi::mainMenu {

struct TittlePosition {
    fonts::MTextField* _text = nullptr;
    std::int32_t _originalPositionY = 0;
};

}  // namespace morvi::mainMenu
