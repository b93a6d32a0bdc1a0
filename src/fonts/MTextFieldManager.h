#pragma once
// The text-field manager grows around these two font settings, which every text field reads each time it draws.

#include <string>

namespace morvi::fonts {

class MTextFieldManager {
public:
    // The font every text field draws with, whatever its preset names.
    static std::string CURRENT_FONT;
    // A factor on every field's drawing size.
    static double OFFSET_FONT_SIZE;
};

}  // namespace morvi::fonts
