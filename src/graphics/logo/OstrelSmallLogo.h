#pragma once
// The studio's small logo: letters that fade in one after another and an
// emblem whose four parts fly in from large, both repeating out of step, on
// the shared tween manager. Built on _activate, cleared on _deactivate.

#include <vector>

#include "foundation/GTweenRef.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class OstrelSmallLogo {
public:
    // Takes only the holder; needs the shared sprite pool.
    OstrelSmallLogo();
    ~OstrelSmallLogo();
    OstrelSmallLogo(const OstrelSmallLogo&) = delete;
    OstrelSmallLogo& operator=(const OstrelSmallLogo&) = delete;

    // Clears whatever was built and builds the logo anew, from the start.
    void _activate();
    void _deactivate();
    gstage::GSpriteElementary* _getGraphics() { return m_graphics; }

    const std::vector<gstage::GSpriteElementary*>& _letters() const { return m_lineText; }
    // The lettering's width in the logo's own frame (before its node's
    // scale); 0 until it is built.
    double _getWidth() const { return m_width; }

private:
    void o_clear();

    gstage::GSpriteElementary* m_graphics;
    gstage::GSpriteElementary* m_text = nullptr;
    std::vector<gstage::GSpriteElementary*> m_lineText;
    gstage::GSpriteElementary* m_logo = nullptr;
    gstage::GSpriteElementary* m_logoLeft = nullptr;
    gstage::GSpriteElementary* m_logoRight = nullptr;
    gstage::GSpriteElementary* m_logoBottom = nullptr;
    gstage::GSpriteElementary* m_logoCore = nullptr;
    std::vector<foundation::GTweenRef> m_tweens;
    double m_width = 0;
};

}  // namespace morvi::graphics
