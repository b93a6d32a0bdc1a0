#pragma once
// What the localisation service needs of a text field it keeps worded:
// MTextField implements it. A bound field is held for the whole run, so it
// must outlive every later language change.

#include <string>

namespace morvi::localisation {

class ILocalizedField {
public:
    virtual ~ILocalizedField() = default;
    // Draws the field for the text (markup of the text engine).
    virtual void _setText(const std::string& text) = 0;
    // Gives up the field's text texture; it shows nothing until the next _setText.
    virtual void _disposeTexture() = 0;
};

}  // namespace morvi::localisation
