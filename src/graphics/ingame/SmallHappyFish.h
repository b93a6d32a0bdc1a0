#pragma once
// A small fish that swims along a looping curve, squeezing its body,
// wagging its tail and blinking; its owner steps it.

#include <cstdint>

#include "foundation/GTween.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class SmallHappyFish {
public:
    SmallHappyFish();
    virtual ~SmallHappyFish() = default;
    SmallHappyFish(const SmallHappyFish&) = delete;
    SmallHappyFish& operator=(const SmallHappyFish&) = delete;

    void _update();
    gstage::GSpriteElementary* _getGraphics() const { return m_fish; }
    // The pictures and the holder back to the shared pool.
    void _dispose();

    double _startX = 0;
    double _startY = 480;
    double _endX = 800;
    double _endY = 0;
    foundation::GTween::Point _ancherPoint{0, 0};
    double _currentPositionX = 0;
    double _currentPositionY = 0;
    double _prevPositionX = 0;
    double _prevPositionY = 0;
    std::int32_t _currentTime = 0;
    std::int32_t _duration = 450;

protected:
    virtual void o_updateMove();

    gstage::GSpriteElementary* m_fish = nullptr;
    gstage::GSpriteElementary* m_body = nullptr;
    gstage::GSpriteElementary* m_back = nullptr;
    gstage::GSpriteElementary* m_eyes = nullptr;
    double m_iter1;
    double m_iter2;
    double m_timeOnmurk;
};

}  // namespace morvi::graphics
