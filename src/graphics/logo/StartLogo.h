#pragma once
// The last start-up step: it shows nothing and is done on its first update.

#include <functional>

#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class StartLogo {
public:
    // Needs the shared sprite pool.
    StartLogo();
    ~StartLogo();
    StartLogo(const StartLogo&) = delete;
    StartLogo& operator=(const StartLogo&) = delete;

    // Calls the finish callback once, then nothing.
    void _update();
    gstage::GSpriteElementary* _getGraphics() { return m_graphics; }

    std::function<void()> _callBackFinish;

private:
    gstage::GSpriteElementary* m_graphics;
};

}  // namespace morvi::graphics
