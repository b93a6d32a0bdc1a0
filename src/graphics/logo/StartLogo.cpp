#include "graphics/logo/StartLogo.h"

namespace morvi::graphics {

StartLogo::StartLogo() : m_graphics(std::make_unique<gstage::GSpriteElementary>()) {}

void StartLogo::_update() {
    if (!_callBackFinish) return;
    // Cleared first: the handler drops the logo.
    std::function<void()> finish = std::move(_callBackFinish);
    _callBackFinish = nullptr;
    finish();
}

}  // namespace morvi::graphics
