#include "graphics/logo/StartLogo.h"

#include "gui/StaticManager.h"

namespace morvi::graphics {

StartLogo::StartLogo() : m_graphics(gui::StaticManager::_getSprite()) {}

StartLogo::~StartLogo() { gui::StaticManager::_setSprite(m_graphics); }

void StartLogo::_update() {
    if (!_callBackFinish) return;
    auto finish = std::move(_callBackFinish);
    _callBackFinish = nullptr;
    finish();
}

}  // namespace morvi::graphics
