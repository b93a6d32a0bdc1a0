#pragma once
// A text button that can be locked for a while: it takes no taps and shows
// a countdown of whole seconds left (or hides entirely) until the time runs
// out on the runtime's millisecond timer.

#include <cstdint>
#include <functional>

#include "fonts/MTextField.h"
#include "gui/ButtonMorvi.h"

namespace morvi::gui {

class ButtonMorviTimer : public ButtonMorvi {
public:
    // The runtime's milliseconds since start.
    using Timer = std::function<std::int64_t()>;

    explicit ButtonMorviTimer(Timer timer, gstage::UserData userData = {}, std::int32_t shapeSize = 0,
                              std::int32_t fontSize = 24, std::int32_t textShiftX = 0, std::int32_t textShiftY = 0);
    ~ButtonMorviTimer() override;

    // Above 0 locks (again) for that many milliseconds; 0 or less unlocks.
    void _setTimer(double time, bool visibleCounter);
    // Once a frame while shown.
    void _update();
    bool _showedTimer() const { return m_locked; }

private:
    void o_unlock();

    Timer m_timer;
    fonts::MTextField* m_counter;
    double m_endTime = 0;
    bool m_locked = false;
};

}  // namespace morvi::gui
