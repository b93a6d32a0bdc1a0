#pragma once
// The language tables as the build compiled them into the program, from
// assets/texts (the source file is generated into the build tree), and the
// contact address that the about text names, a build setting.

#include <string_view>

namespace morvi::localisation {

struct LanguageTexts {
    static const std::string_view ENGLISH;
    static const std::string_view SLOVAK;
    static const std::string_view CZECH;
    static const std::string_view RUSSIAN;
    static const std::string_view CONTACT_EMAIL;
};

}  // namespace morvi::localisation
