#pragma once
// A piece that takes hits: its lives and its ice.

#include "engine/core/SettingsVO.h"

namespace morvi::engine {

class FishLifesVO : public SettingsVO {
public:
    std::int32_t _lifes = 5;  // at 0 or below the piece bursts
    bool _freeze = false;     // iced: the next hit breaks the ice instead of taking a life

    explicit FishLifesVO(std::int32_t id, std::int32_t lifes = 5, std::int32_t gridX = 0, std::int32_t gridY = 0,
                         bool freeze = false);

    void _setSettings(const pugi::xml_node& element) override;
    SettingsPtr _clone() const override;

protected:
    void o_writePrototype(pugi::xml_node element) const override;
    // The copy of every lives record carries kind, cell, lives and ice.
    void o_copyLifesInto(FishLifesVO& copy) const;
};

}  // namespace morvi::engine
