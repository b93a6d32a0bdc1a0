#pragma once
// Base of every piece view: a frame-updated animation of the in-game stage
// that owns the view's root node, keeps the view's pixel position and writes
// the cell under it into the piece's record.

#include <cstdint>

#include "engine/core/IInteractive.h"
#include "gstage/Animation.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class AbstractInteractive : public gstage::Animation, public engine::IInteractive {
public:
    AbstractInteractive();

    // Puts the root node at the front of its layer.
    void _init() override;
    void _setFreeze(bool /*disable*/) override {}
    bool _isDisabled() override { return false; }
    // A concrete view reads its record here.
    virtual void _initSettings() {}
    // A concrete view re-reads its record here.
    virtual void _updateSettings() {}
    // The root node back to the pool, then the animation's removal.
    void _remove() override;
    double _getPixelX() override { return m_xPixel; }
    double _getPixelY() override { return m_yPixel; }
    void _setPosition(double x, double y) override;
    virtual void _goTopLayer();
    void _setNewPosition(std::int32_t x, std::int32_t y) override { _setPosition(x, y); }
    AbstractInteractive* _getGraphics() override { return this; }
    platform::Signal<>* _signalStartDrag() override { return nullptr; }
    // The shot views end themselves through it.
    virtual void _fadeOut(bool /*outOfMap*/) {}
    platform::Signal<>* _signalEndDrag() override { return nullptr; }
    ClickSignal* _signalDownClick() override { return nullptr; }
    ClickSignal* _signalUpClick() override { return nullptr; }
    engine::SettingsPtr _getSettings() override { return nullptr; }
    void _selected(bool /*selected*/) override {}

    gstage::GSpriteGstage* _root() const { return m_graphics; }

protected:
    // Writes the cell under the position into the record.
    virtual void o_refreshSettings();

    gstage::GSpriteGstage* m_graphics = nullptr;
    double m_xPixel = 0;
    double m_yPixel = 0;
};

}  // namespace morvi::graphics
