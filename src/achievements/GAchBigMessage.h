#pragma once
// The bottom line's big message: one centred text that pulses red and faint.

#include <cstdint>
#include <string>
#include <vector>

#include "fonts/MTextField.h"

namespace morvi::achievements {

class GAchBigMessage {
public:
    GAchBigMessage();

    // Bound to the key (with its placeholders), in the colour.
    void _setMessage(const std::string& key, std::uint32_t color, std::vector<std::string> arguments = {});
    void _update();
    fonts::MTextField* _getGraphics() const { return m_text; }

private:
    fonts::MTextField* m_text;
    double m_phase = 0;
};

}  // namespace morvi::achievements
