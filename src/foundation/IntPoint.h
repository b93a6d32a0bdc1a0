#pragma once
// Integer point shared by the input code (swipe samples).

#include <cstdint>
#include <string>

namespace morvi::foundation {

class IntPoint {
public:
    // Reals (pointer coordinates) are cut toward zero.
    explicit IntPoint(double x = 0, double y = 0);

    bool _equals(const IntPoint& other) const { return _x == other._x && _y == other._y; }
    void _setValues(double x, double y);
    IntPoint _copy() const { return *this; }
    std::string toString() const;
    // Scales in place, cutting to integers.
    IntPoint& _multiplication(double n);

    std::int32_t _x;
    std::int32_t _y;
};

}  // namespace morvi::foundation
