#pragma once
// A view with a life digit and a selection mark: the base of the special
// pieces all skins share, of the technic cross fish and of the technic shot.

#include <memory>

#include "graphics/ingame/AbstractFishBasic.h"
#include "graphics/ingame/Counter.h"

namespace morvi::graphics {

class AbstractFishBasicTechnic : public AbstractFishBasic {
public:
    AbstractFishBasicTechnic() = default;

    void _init() override;
    void _remove() override;
    void _updateSettings() override { _initSettings(); }
    void _selected(bool selected) override;
    void _update() override { AbstractFishBasic::_update(); }

    gstage::GSpriteGstage* _getSelection() const { return m_selection; }
    Counter* _getCounter() const { return m_counter.get(); }

protected:
    // Digit and tint for the lives (the tint on the picture).
    void o_showLives(std::int32_t lives);

    gstage::GSpriteGstage* m_selection = nullptr;
    std::unique_ptr<Counter> m_counter;
};

}  // namespace morvi::graphics
