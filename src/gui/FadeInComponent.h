#pragma once
// A bouncing scale-in about the centre of a resting box: the node grows out
// of the centre, overshoots by about 15 % and settles at scale 1.

#include <cstdint>
#include <functional>

#include "foundation/ITransform.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class FadeInComponent {
public:
    FadeInComponent();

    // The pivot fractions are kept for callers; the scale is always about the centre.
    void _setSettings(foundation::ITransform* gnode, double positionX, double positionY, double width,
                      double height, double pivotX, double pivotY);
    // Restarts: scale 0.01 at the box's centre.
    void _fadeIn();
    // Once per frame; idle past the last step.
    void _update();

    // The default curve: rises past 1, peaks near 1.15 and ends at exactly 1.
    static double _bounce(double u);

    std::int32_t _totalTime = 30;
    std::function<double(double)> _tFunction;
    platform::Signal<> SIGNAL_FADE_IN_COMPLETED;

private:
    foundation::ITransform* m_node = nullptr;
    double m_x = 0;
    double m_y = 0;
    double m_width = 0;
    double m_height = 0;
    double m_pivotX = 0.5;
    double m_pivotY = 0.5;
    double m_t = 0;
    double m_startScale = 0.01;
    // Starts past the end so that nothing moves before the first _fadeIn.
    std::int32_t m_frame = INT32_MAX;
};

}  // namespace morvi::gui
