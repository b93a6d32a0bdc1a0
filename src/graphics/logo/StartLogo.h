#pragma once
// The start-up logo step: it shows nothing and reports its end on its
// first update.

#include <functional>
#include <memory>

#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class StartLogo {
public:
    StartLogo();

    gstage::GSpriteElementary* _getGraphics() const { return m_graphics.get(); }
    void _update();

    std::function<void()> _callBackFinish;

private:
    std::unique_ptr<gstage::GSpriteElementary> m_graphics;
};

}  // namespace morvi::graphics
