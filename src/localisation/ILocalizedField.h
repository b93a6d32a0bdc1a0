#pragma once
// What the localisation service needs of a text field it keeps worded:
// MTextField implements it. A bound field stays bound while it lives; when
// it is destroyed it leaves every binding it had, so a later language change
// never words freed memory.

#include <cstdint>
#include <string>

namespace morvi::localisation {

class Localization;

class ILocalizedField {
public:
    ILocalizedField() = default;
    // A copy is a field of its own, bound to nothing.
    ILocalizedField(const ILocalizedField&) noexcept {}
    ILocalizedField& operator=(const ILocalizedField&) noexcept { return *this; }
    virtual ~ILocalizedField();

    // Draws the field for the text (markup of the text engine).
    virtual void _setText(const std::string& text) = 0;
    // Gives up the field's text texture; it shows nothing until the next _setText.
    virtual void _disposeTexture() = 0;

private:
    friend class Localization;
    // The kinds of binding the service holds for this field, one bit each,
    // so that a field never bound costs nothing when it goes.
    std::uint8_t m_boundKinds = 0;
};

}  // namespace morvi::localisation
