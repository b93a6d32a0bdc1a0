#pragma once
// The one-line message over the level as the tutorials drive it; the
// dialogs' message pop-up implements it.

#include <cstdint>

#include "fonts/MTextField.h"

namespace morvi::ingame {

class IMessageOnScreen {
public:
    virtual ~IMessageOnScreen() = default;

    virtual void _activate(bool activated) = 0;
    virtual void _setTextOnScreen(double x, double y, std::uint32_t colour) = 0;
    virtual fonts::MTextField* _setText() const = 0;
};

}  // namespace morvi::ingame
