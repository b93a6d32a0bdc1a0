#pragma once
// The card of the world that is announced but not playable: it ignores
// statuses, counts and locks.

#include "mainMenu/worldSelector/WorldItemAbstract.h"

namespace morvi::mainMenu {

class WorldItemComingSoon : public WorldItemAbstract {
public:
    WorldItemComingSoon(foundation::IGlobalStage& globalStage, platform::Runtime& runtime, std::int32_t worldIndex,
                        std::string worldID, std::string screenID, const std::string& iconID, std::string type);

    void _setStarsOnWorld(std::int32_t, std::int32_t) override {}
    void _setGoldFishOnWorld(std::int32_t, std::int32_t) override {}
    void _setStatus(const std::string&) override {}

    fonts::MTextField* _getComingSoon() const { return m_comingSoon; }

private:
    fonts::MTextField* m_comingSoon;
};

}  // namespace morvi::mainMenu
