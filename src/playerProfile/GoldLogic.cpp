/*
 * Keeps the coin balance and the price table in static state shared by all callers. After _init
 * the table rows stay as they are: a price is in force when the product's entry in m_active holds
 * the index of its row, so an offer switches prices by moving indices. Lookups and purchases by
 * product id go through that map, so _init has to run first. Additions and payments both end in
 * o_setGold, which limits the balance and then signals it.
 */
#include "playerProfile/GoldLogic.h"

#include <algorithm>
#include <limits>

namespace morvi::playerProfile {

void GoldLogic::_init() {
    const std::string& D = _CATEGORY_DEFAULT;
    m_values = {
        {FREE, 0, D},
        {WORLD_1, 0, D},
        {WORLD_2, 0, D},
        {WORLD_3, 400, D},
        {WORLD_4, 600, D},
        {WORLD_5, 800, D},
        {WORLD_6, 1000, D},
        {SKIN_CLASSIC, 0, D},
        {SKIN_SHAPE, 0, D},
        {SKIN_ALIEN, 1000, D},
        {SKIN_POOP, 1400, D},
        {SKIN_CANDY, 1800, D},
        {SUPERWEAPON_TRANSFORM, 55, D},
        {SUPERWEAPON_IMPLOSION, 55, D},
        {LEVEL_SOLUTION, 30, D},
        {SUPERWEAPON_TRANSFORM, 30, "offer-superweapon-transform"},
        {SUPERWEAPON_IMPLOSION, 30, "offer-superweapon-implosion"},
        {SUPERWEAPON_TRANSFORM, 20, "offer-superweapon-all"},
        {SUPERWEAPON_IMPLOSION, 20, "offer-superweapon-all"},
        {SKIN_ALIEN, 500, "offer-skin-alien"},
        {SKIN_POOP, 700, "offer-skin-poop"},
        {SKIN_CANDY, 900, "offer-skin-candy"},
        {SKIN_ALIEN, 400, "offer-skin-all"},
        {SKIN_POOP, 400, "offer-skin-all"},
        {SKIN_CANDY, 400, "offer-skin-all"},
        {LEVEL_SOLUTION, 20, "offer-solution"},
    };
    // Old indices must go before the default rows are entered. Offer rows stay out of the map, so
    // SUPERWEAPON_TRANSFORM starts at 55, not at 30 or 20.
    m_active.clear();
    for (std::size_t i = 0; i < m_values.size(); ++i)
        if (m_values[i]._categoryId == _CATEGORY_DEFAULT) m_active[m_values[i]._productId] = i;
}

void GoldLogic::_setDefaultCoins(std::int32_t coins) { m_gold = coins; }

void GoldLogic::_setGoldAbsolute(std::int32_t coins) {
    m_gold = coins;
    SIGNAL_SOFT_CURRENCY_VALUE_CHANGED.dispatch(m_gold);
}

void GoldLogic::_addGold(std::int32_t amount) {
    if (amount == 0) return;
    // Widened before the sum, so a balance near the 32-bit limit reaches the clamp in o_setGold
    // without overflowing.
    o_setGold(std::int64_t{m_gold} + amount);
}

// A balance equal to the price is enough: 55 coins pay for 55, 54 do not.
bool GoldLogic::_canBuy(std::int32_t price) { return std::int64_t{m_gold} - price >= 0; }

std::int32_t GoldLogic::_buy(std::int32_t price) {
    if (_canBuy(price)) o_setGold(std::int64_t{m_gold} - price);
    return price;
}

std::int32_t GoldLogic::_getGoldById(const std::string& productId) {
    auto it = m_active.find(productId);
    return it != m_active.end() ? m_values[it->second]._value : 0;
}

bool GoldLogic::_canBuyByProductId(const std::string& productId) { return _canBuy(_getGoldById(productId)); }

std::int32_t GoldLogic::_buyByProductId(const std::string& productId) { return _buy(_getGoldById(productId)); }

std::int32_t GoldLogic::_getGoldInfoByCategory(const std::string& productId, const std::string& category) {
    for (const GoldValue& row : m_values)
        if (row._productId == productId && row._categoryId == category) return row._value;
    return 0;
}

std::string GoldLogic::_getProductCategoryById(const std::string& productId) {
    auto it = m_active.find(productId);
    return it != m_active.end() ? m_values[it->second]._categoryId : _CATEGORY_DEFAULT;
}

void GoldLogic::_overrideValuesByCategory(const std::string& category) {
    // Products the offer does not list keep their price. With offer-superweapon-transform in force
    // at 30, applying offer-superweapon-all moves SUPERWEAPON_TRANSFORM to 20.
    for (std::size_t i = 0; i < m_values.size(); ++i)
        if (m_values[i]._categoryId == category) m_active[m_values[i]._productId] = i;
    SIGNAL_CHANGE_OFFER.dispatch();
}

void GoldLogic::_overrideValuesByCategoryToDefault(const std::string& category) {
    std::vector<std::string> products;
    for (const GoldValue& row : m_values)
        if (row._categoryId == category) products.push_back(row._productId);
    // Goes straight to the default row, not to the price before the offer: taking back
    // offer-skin-all puts SKIN_ALIEN at 1000 even if offer-skin-alien had set 500 earlier.
    for (const std::string& product : products)
        for (std::size_t i = 0; i < m_values.size(); ++i)
            if (m_values[i]._productId == product && m_values[i]._categoryId == _CATEGORY_DEFAULT) {
                m_active[product] = i;
                break;
            }
    SIGNAL_CHANGE_OFFER.dispatch();
}

void GoldLogic::o_setGold(std::int64_t gold) {
    // Held at the ends of the 32-bit range rather than wrapping round to the other sign.
    m_gold = static_cast<std::int32_t>(std::clamp<std::int64_t>(gold, std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max()));
    SIGNAL_SOFT_CURRENCY_VALUE_CHANGED.dispatch(m_gold);
}

}  // namespace morvi::playerProfile
