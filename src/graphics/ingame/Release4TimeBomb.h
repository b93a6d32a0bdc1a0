#pragma once
// The time bomb: it fades and grows in once under its charging portal and
// then stays as it is; its count-down is not shown.

#include <memory>

#include "engine/core/vo/FishRelease4TimeBombVO.h"
#include "graphics/ingame/AbstractFishBasic.h"

namespace morvi::graphics {

class Release4TimeBomb : public AbstractFishBasic {
public:
    explicit Release4TimeBomb(std::shared_ptr<engine::FishRelease4TimeBombVO> settings)
        : m_settings(std::move(settings)) {}

    void _initSettings() override;
    void _update() override;
    engine::SettingsPtr _getSettings() override { return m_settings; }

private:
    std::shared_ptr<engine::FishRelease4TimeBombVO> m_settings;
    double m_size = 1;
};

}  // namespace morvi::graphics
