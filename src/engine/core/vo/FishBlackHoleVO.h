#pragma once
// The black hole: every tap makes a new cross fish on its cell.

#include "engine/core/SettingsVO.h"

namespace morvi::engine {

class FishBlackHoleVO : public SettingsVO {
public:
    std::int32_t _createLifes = 0;  // lives of the fish it makes

    explicit FishBlackHoleVO(std::int32_t createLifes = 0, std::int32_t gridX = 0, std::int32_t gridY = 0);

    void _setSettings(const pugi::xml_node& element) override;
    SettingsPtr _clone() const override;

protected:
    void o_writePrototype(pugi::xml_node element) const override;
};

}  // namespace morvi::engine
