#pragma once
// The directed fish: fires one shot in its direction.

#include "engine/core/vo/FishLifesVO.h"

namespace morvi::engine {

class FishDirectlyVO : public FishLifesVO {
public:
    std::int32_t _move = 0;  // direction code 0..7

    explicit FishDirectlyVO(std::int32_t lifes = 5, std::int32_t move = 0, std::int32_t gridX = 0,
                            std::int32_t gridY = 0);

    void _setSettings(const pugi::xml_node& element) override;
    SettingsPtr _clone() const override;

protected:
    void o_writePrototype(pugi::xml_node element) const override;
};

}  // namespace morvi::engine
