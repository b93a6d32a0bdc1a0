#pragma once
// One segment of a TimelineTween: a duration in updates, an ease id, delays,
// a repeat setting, and per channel either explicit start and end values
// (from-to) or only an end value (to-only: the start carries on from where
// the channel stood at the end of the segment before). A plain record; the
// timeline reads it and never changes it, so several timelines may share one.

#include <cstdint>

namespace morvi::foundation {

class TimelineElement {
public:
    void _init(std::int32_t duration = 30, std::int32_t repeatType = 0, std::int32_t repeatTimes = 0);

    // Positions are whole pixels: the reals are cut toward zero.
    void _activateXY(double fromX, double fromY, double toX, double toY);
    void _activateScale(double fromX, double fromY, double toX, double toY);
    void _activateAlpha(double from, double to);
    void _activateRotation(double from, double to);
    void _activateCustomTime(double from, double to);

    // To-only: the start values already stored stay but are no longer used.
    void _activateXYTo(double toX, double toY);
    void _activateScaleTo(double toX, double toY);
    void _activateAlphaTo(double to);
    void _activateRotationTo(double to);
    void _activateCustomTimeTo(double to);

    std::int32_t _startX = 0;
    std::int32_t _startY = 0;
    bool _onlyToScale = true;
    bool _allowScale = false;
    double _startScaleX = 1;
    double _startScaleY = 1;
    bool _onlyToAlpha = true;
    bool _allowAlpha = false;
    double _startAlpha = 0;
    bool _onlyToRotation = true;
    bool _allowRotation = false;
    double _startRotation = 0;
    bool _onlyToXY = true;
    bool _allowXY = false;
    std::int32_t _endX = 0;
    std::int32_t _endY = 0;
    double _endScaleX = 1;
    double _endScaleY = 1;
    double _endAlpha = 1;
    double _endRotation = 0;
    bool _onlyToCustomTime = true;
    bool _allowCustomTime = false;
    double _startCustomTime = 0;
    double _endCustomTime = 1;
    std::int32_t _duration = 0;  // never ends until _init gives it one
    std::int32_t _repeatType = 0;
    std::int32_t _repeatTimes = 0;
    std::int32_t _ease = 0;  // 0 to 3; a segment has no custom curve
    std::int32_t _delayFirstTime = 0;
    std::int32_t _delayOthersTime = 0;
};

}  // namespace morvi::foundation
