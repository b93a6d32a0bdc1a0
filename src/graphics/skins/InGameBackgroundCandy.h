#pragma once
// The candy background: the skin's scenery and its grid picture. The alien,
// poop and shapes backgrounds are this one with their own pictures.

#include "engine/IInGameBackground.h"
#include "gstage/Animation.h"
#include "gstage/GSpriteElementary.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class InGameBackgroundCandy : public gstage::Animation, public engine::IInGameBackground {
public:
    InGameBackgroundCandy() : InGameBackgroundCandy(Look{"mainBackGroundCandy", false, "gameGridCandy", 19, 1}) {}

    void _remove() override;
    void _update() override {}

    gstage::GSpriteGstage* m_mainContainer = nullptr;
    gstage::GSpriteElementary* m_bg = nullptr;
    gstage::GSpriteElementary* m_bgGird = nullptr;

protected:
    struct Look {
        const char* scenery;
        bool opaque;
        const char* grid;
        double gridX;
        double gridAlpha;
    };
    explicit InGameBackgroundCandy(const Look& look);
};

}  // namespace morvi::graphics
