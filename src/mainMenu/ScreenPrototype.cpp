/*
 * Keeps the id and sends each change request out together with the last fade's type.
 */
#include "mainMenu/ScreenPrototype.h"

#include <utility>

namespace morvi::mainMenu {

ScreenPrototype::ScreenPrototype(std::string idScreen) : _idScreen(std::move(idScreen)) {}

void ScreenPrototype::o_changeScreen(const std::string& screenId) { _SIGNAL_CHANGE_SCREEM.dispatch(screenId, m_type); }

}  // namespace morvi::mainMenu
