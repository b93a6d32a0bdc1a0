/*
 * Borrows a sprite from the shared pool as the item's root node and returns it once, either in
 * _dispose or in the destructor.
 */
#include "mainMenu/slider/SliderItemPrototype.h"

#include "gui/StaticManager.h"

namespace morvi::mainMenu {

SliderItemPrototype::SliderItemPrototype() : m_graphics(gui::StaticManager::_getSprite()) {}

SliderItemPrototype::~SliderItemPrototype() {
    if (m_graphics) gui::StaticManager::_setSprite(m_graphics);
}

void SliderItemPrototype::x(double value) {
    if (m_graphics) m_graphics->x(value);
}

// Without a node the position reads as 0 and the setters do nothing.
double SliderItemPrototype::x() const { return m_graphics ? m_graphics->x() : 0; }

void SliderItemPrototype::y(double value) {
    if (m_graphics) m_graphics->y(value);
}

double SliderItemPrototype::y() const { return m_graphics ? m_graphics->y() : 0; }

void SliderItemPrototype::_dispose() {
    if (m_graphics) gui::StaticManager::_setSprite(m_graphics);
    // Clearing the pointer keeps the destructor from returning the same sprite twice.
    m_graphics = nullptr;
}

}  // namespace morvi::mainMenu
