// The game core's static state kept across tests: the coins and their prices,
// the language and its device-font flag.

#include <exception>
#include <string>

#include "localisation/Localization.h"
#include "playerProfile/GoldLogic.h"
#include "support/TestStateListener.h"

namespace morvi::testsupport {
namespace {

// Empty before the first language is set (the service raises then).
std::string currentLanguage() {
    try {
        return localisation::Localization::_getCurrentLanguage();
    } catch (const std::exception&) {
        return {};
    }
}

using localisation::Localization;
using playerProfile::GoldLogic;

[[maybe_unused]] const bool kept = TestStateListener::keep(2, [] {
    return [gold = GoldLogic::_getGold(), language = currentLanguage(),
            systemFont = Localization::_SYSTEM_FONT_REQUIRED] {
        // The prices back at their defaults: offers and categories end with the test.
        GoldLogic::_init();
        GoldLogic::_setDefaultCoins(gold);
        if (!language.empty() && currentLanguage() != language) Localization::_initLanguages(language);
        Localization::_SYSTEM_FONT_REQUIRED = systemFont;
    };
});

}  // namespace
}  // namespace morvi::testsupport
