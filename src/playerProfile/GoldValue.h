#pragma once
// One row of the coin price table: a product's price in one category (the
// normal prices or one offer's).

#include <cstdint>
#include <string>

namespace morvi::playerProfile {

class GoldValue {
public:
    GoldValue(std::string productId, std::int32_t value, std::string categoryId)
        : _productId(std::move(productId)), _value(value), _categoryId(std::move(categoryId)) {}

    std::string _productId;
    std::int32_t _value;  // coins
    std::string _categoryId;
};

}  // namespace morvi::playerProfile
