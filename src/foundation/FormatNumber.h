#pragma once
// Short number texts for the coin counter.

#include <string>

namespace morvi::foundation {

class FormatNumber {
public:
    FormatNumber() = delete;

    // Above 99999: whole thousands, "1234K". Above 9999: thousands cut to
    // one decimal, always shown, "12.0K". Otherwise the whole number.
    static std::string _formatNumberinK2Round(double value);
};

}  // namespace morvi::foundation
