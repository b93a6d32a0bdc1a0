#pragma once
// The base of everything that sits on a touch slider: a pooled root node,
// its place, a selected and an activated flag, and a click signal that
// subclasses dispatch with the item when it is tapped.

#include "gstage/GSpriteElementary.h"
#include "platform/signals/Signal.h"

namespace morvi::mainMenu {

class SliderItemPrototype {
public:
    // Takes its root node from the shared sprite pool, which must be set up.
    SliderItemPrototype();
    virtual ~SliderItemPrototype();
    SliderItemPrototype(const SliderItemPrototype&) = delete;
    SliderItemPrototype& operator=(const SliderItemPrototype&) = delete;

    platform::Signal<SliderItemPrototype*> SIGNAL_CLICK_CALLBACK;

    virtual void _setSelected(bool selected) { m_selected = selected; }
    virtual bool _getSelected() const { return m_selected; }
    virtual void _activated(bool activated) { m_activated = activated; }
    virtual bool _activated() const { return m_activated; }
    virtual void x(double value);
    virtual double x() const;
    virtual void y(double value);
    virtual double y() const;
    virtual double _withItem() const { return 74; }
    virtual double _heightItem() const { return 74; }
    virtual gstage::GSpriteElementary* _getGraphics() const { return m_graphics; }
    // Gives the root node back to the pool; the item is not used again.
    virtual void _dispose();

protected:
    gstage::GSpriteElementary* m_graphics;
    bool m_activated = true;
    bool m_selected = false;
};

}  // namespace morvi::mainMenu
