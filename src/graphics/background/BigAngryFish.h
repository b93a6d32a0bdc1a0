#pragma once
// One of the two big fishes of the menu scenery: it bobs, breathes, waves
// its fins and blinks; its owner steps it once per frame. The colour
// variants give the pictures.

#include <cstdint>

#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class BigAngryFish {
public:
    // Needs the shared sprite pool. The variant's constructor gives the pictures.
    BigAngryFish(std::int32_t posX, std::int32_t posY, double rotation);
    virtual ~BigAngryFish();
    BigAngryFish(const BigAngryFish&) = delete;
    BigAngryFish& operator=(const BigAngryFish&) = delete;

    virtual void _setTexturesAndOffsets() {}
    void _update();
    gstage::GSpriteElementary* _getGraphics() { return m_graphics; }

    gstage::GSpriteElementary* _eyes() { return m_eyes; }
    std::int32_t _blinkCounter() const { return m_timeOnmurk; }

protected:
    gstage::GSpriteElementary* m_body = nullptr;
    gstage::GSpriteElementary* m_eyes = nullptr;
    gstage::GSpriteElementary* m_leftHand = nullptr;
    gstage::GSpriteElementary* m_rightHand = nullptr;

private:
    gstage::GSpriteElementary* m_graphics = nullptr;
    std::int32_t m_posY;
    double m_iter1 = 0;
    double m_iter2 = 0;
    double m_iter3;
    std::int32_t m_timeOnmurk;
};

}  // namespace morvi::graphics
