#pragma once
// The first loading picture: up from the application's construction until
// the GPU stage is up, above everything else on the display list. It is
// scaled by the screen's width on both axes, so it covers a square of 1.5
// screen widths and overflows the bottom of a landscape screen.

#include <memory>

#include "gstage/GSpriteElementary.h"
#include "platform/render/Node.h"
#include "platform/render/TextureRegistry.h"
#include "platform/runtime/Stage.h"

namespace morvi::app {

class StartupLoadingDisplaylist {
public:
    static inline const std::string TEXTURE_ID = "_loading_first";

    // Puts the picture up at once on top of displayList; all three outlive it.
    StartupLoadingDisplaylist(platform::Stage& stage, platform::Node& displayList, platform::TextureRegistry& textures);
    ~StartupLoadingDisplaylist();
    StartupLoadingDisplaylist(const StartupLoadingDisplaylist&) = delete;
    StartupLoadingDisplaylist& operator=(const StartupLoadingDisplaylist&) = delete;

    void _hide();
    void _show();
    // Off the display list; the decoded pixels stay for the GPU loading screen.
    void _dispose();

    const gstage::GSpriteElementary* _getGraphics() const { return m_bitmap.get(); }

private:
    platform::Node& m_displayList;
    platform::TextureRegistry& m_textures;
    std::unique_ptr<gstage::GSpriteElementary> m_bitmap;
};

}  // namespace morvi::app
