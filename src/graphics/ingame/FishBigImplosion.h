#pragma once
// The big fish the implosion makes: after a short wait it fades and grows
// in (bigger the stronger it is) with its small fish circling it; its tap
// rectangle is three cells wide.

#include <cstdint>
#include <memory>

#include "engine/core/vo/FishBigImplosionVO.h"
#include "graphics/ingame/AbstractFishBasic.h"
#include "graphics/ingame/BigFishImplosionModel.h"

namespace morvi::graphics {

class FishBigImplosion : public AbstractFishBasic {
public:
    static constexpr std::int32_t BIG_TAP_SIZE = 210;

    explicit FishBigImplosion(std::shared_ptr<engine::FishBigImplosionVO> settings) : m_settings(std::move(settings)) {}

    void _initSettings() override;
    void _update() override;
    void _remove() override;
    engine::SettingsPtr _getSettings() override { return m_settings; }

    double _getSize() const { return m_size; }
    std::int32_t _getStartDelay() const { return m_startDelay; }
    BigFishImplosionModel* _getModel() const { return m_fishBigImplosionModel.get(); }

private:
    std::shared_ptr<engine::FishBigImplosionVO> m_settings;
    double m_size = 1;
    std::int32_t m_startDelay = 0;
    std::unique_ptr<BigFishImplosionModel> m_fishBigImplosionModel;
};

}  // namespace morvi::graphics
