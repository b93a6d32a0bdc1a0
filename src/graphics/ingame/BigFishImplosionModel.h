#pragma once
// The big fish: a round body with eyes and two waving hands, circled by
// small fish (four near it, more the stronger it is). Its owner adds the
// node and steps it.

#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/ingame/SmallHappyFishOnEllipse.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class BigFishImplosionModel {
public:
    BigFishImplosionModel(std::int32_t posX, std::int32_t posY, double rotation, std::int32_t strong);
    BigFishImplosionModel(const BigFishImplosionModel&) = delete;
    BigFishImplosionModel& operator=(const BigFishImplosionModel&) = delete;

    gstage::GSpriteElementary* _getGraphics() const { return m_container; }
    void _update();
    void _setTexturesAndOffsets();
    void _dispose();

    std::size_t _smallFishes() const { return m_fishes.size(); }

private:
    gstage::GSpriteElementary* m_container = nullptr;
    gstage::GSpriteElementary* m_body = nullptr;
    gstage::GSpriteElementary* m_eyes = nullptr;
    gstage::GSpriteElementary* m_left = nullptr;
    gstage::GSpriteElementary* m_right = nullptr;
    std::vector<std::unique_ptr<SmallHappyFishOnEllipse>> m_fishes;
    double m_i1 = 0;
    double m_i2 = 0;
};

}  // namespace morvi::graphics
