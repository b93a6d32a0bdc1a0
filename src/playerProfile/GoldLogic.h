#pragma once
// The coin account of the run: the balance with its change signal, paying,
// and the price table of everything bought with coins, with the switch that
// puts an offer's prices in force and takes them back. The balance comes from
// the profile at start-up; whoever owns the profile listens to the change
// signal and writes every new balance back. Nothing here is kept across runs.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/signals/Signal.h"
#include "playerProfile/GoldValue.h"

namespace morvi::playerProfile {

class GoldLogic {
public:
    GoldLogic() = delete;

    static inline const std::string _CATEGORY_DEFAULT = "_CATEGORY_GOLD_DEFAULT";

    static inline const std::string FREE = "FREE";
    static inline const std::string LEVEL_SOLUTION = "LEVEL_SOLUTION";
    static inline const std::string SKIN_CLASSIC = "SKIN_CLASSIC";
    static inline const std::string SKIN_SHAPE = "SKIN_SHAPE";
    static inline const std::string SKIN_ALIEN = "SKIN_ALIEN";
    static inline const std::string SKIN_POOP = "SKIN_POOP";
    static inline const std::string SKIN_CANDY = "SKIN_CANDY";
    // The world ids: WORLD_1 is world 0.
    static inline const std::string WORLD_1 = "classic/world_0";
    static inline const std::string WORLD_2 = "classic/world_1";
    static inline const std::string WORLD_3 = "classic/world_2";
    static inline const std::string WORLD_4 = "classic/world_3";
    static inline const std::string WORLD_5 = "classic/world_4";
    static inline const std::string WORLD_6 = "classic/world_5";
    static inline const std::string SUPERWEAPON_TRANSFORM = "SUPERWEAPON_TRANSFORM";
    static inline const std::string SUPERWEAPON_IMPLOSION = "SUPERWEAPON_IMPLOSION";

    static constexpr std::int32_t _DEFAULT_GOLD_IN_PLAYER_PROFILE = 200;
    static constexpr std::int32_t _DAILY_BONUS = 60;
    static constexpr std::int32_t _COLLECT_VIDEO = 40;
    static constexpr std::int32_t _COLLECT_BONUS_MIN = 40;
    static constexpr std::int32_t _COLLECT_BONUS_MAX = 40;
    static constexpr double COLLECT_VIDEO_RANDOM = 0.25;
    static constexpr std::int32_t _COLLECT_VIDEO_IN_GRID = 60;
    static constexpr std::int32_t _ACH_0 = 0;
    static constexpr std::int32_t _ACH_1 = 1;
    static constexpr std::int32_t _ACH_2 = 2;
    static constexpr std::int32_t _ACH_3 = 3;
    static constexpr std::int32_t _ACH_GOLD_FISH = 0;
    static constexpr std::int32_t _GLOBAL_ACH_LEVEL_1 = 50;
    static constexpr std::int32_t _GLOBAL_ACH_LEVEL_2 = 100;
    static constexpr std::int32_t _GLOBAL_ACH_LEVEL_3 = 150;
    static constexpr std::int32_t _LEVEL_PRICE = 0;
    static constexpr std::int32_t _LEVEL_CONTINUE_PRICE = 40;
    static constexpr std::int32_t _LEVEL_GIVE_MORE_LIFES_PRICE = 20;
    static constexpr std::int32_t _REWARD_RATE_US = 150;
    static constexpr std::int32_t _REWARD_NEWS_SMALL = 10;
    static constexpr std::int32_t _REWARD_NEWS_BIG = 20;
    static inline const std::vector<std::int32_t> _BOSS_GOLD_REWARD_1 = {20, 30, 40, 80, 10, 10, 10};
    static inline const std::vector<std::int32_t> _BOSS_GOLD_REWARD_2 = {40, 50, 60, 90, 20, 20, 10, 10};

    // The new balance.
    static inline platform::Signal<std::int32_t> SIGNAL_SOFT_CURRENCY_VALUE_CHANGED;
    static inline platform::Signal<> SIGNAL_CHANGE_OFFER;

    // Fills the price table and puts the normal prices in force. A second call
    // starts the table afresh rather than appending it twice.
    static void _init();

    static void _setDefaultCoins(std::int32_t coins);  // no signal
    static void _setGoldAbsolute(std::int32_t coins);  // signals, even unchanged
    static std::int32_t _getGold() { return m_gold; }
    // 0 does nothing; any other amount, negative too, is added and signalled.
    static void _addGold(std::int32_t amount);
    static bool _canBuy(std::int32_t price);
    // Pays when the balance covers the price, else changes nothing; gives the price either way.
    static std::int32_t _buy(std::int32_t price);

    // 0 for a product without a price in force.
    static std::int32_t _getGoldById(const std::string& productId);
    static bool _canBuyByProductId(const std::string& productId);
    static std::int32_t _buyByProductId(const std::string& productId);
    // The price in that category whatever is in force; 0 when it has none.
    static std::int32_t _getGoldInfoByCategory(const std::string& productId,
                                               const std::string& category = _CATEGORY_DEFAULT);
    // The category of the price in force; the default one for a product without.
    static std::string _getProductCategoryById(const std::string& productId);

    // Offers stack: the one applied last wins for a product two of them price.
    static void _overrideValuesByCategory(const std::string& category);
    // Normal prices again for the offer's products, even where another offer prices them.
    static void _overrideValuesByCategoryToDefault(const std::string& category);

private:
    static void o_setGold(std::int64_t gold);

    static inline std::int32_t m_gold = 0;
    static inline std::vector<GoldValue> m_values;
    // Product id to its row in force, by index into m_values.
    static inline std::map<std::string, std::size_t, std::less<>> m_active;
};

}  // namespace morvi::playerProfile
