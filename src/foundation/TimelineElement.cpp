/*
 * Fills in one timeline segment, which TimelineTween copies into its tween each time the segment's
 * turn comes. Each activate call switches one channel on and picks its mode, explicit start or
 * carried start. Channels are independent, so calls may come in any order, and for the same
 * channel the last call decides the mode. No method here switches a channel off again.
 */
#include "foundation/TimelineElement.h"

#include "platform/data/IntCast.h"

namespace morvi::foundation {

using platform::IntCast;

// Sets timing only: ease, delays and channels keep what they had, so this may run before or after
// the activate calls.
void TimelineElement::_init(std::int32_t duration, std::int32_t repeatType, std::int32_t repeatTimes) {
    _duration = duration;
    _repeatType = repeatType;
    _repeatTimes = repeatTimes;
}

// Both ends are cut to whole pixels before storing, so 12.9 becomes 12 and -3.7 becomes -3.
void TimelineElement::_activateXY(double fromX, double fromY, double toX, double toY) {
    _startX = IntCast::toInt32(fromX);
    _startY = IntCast::toInt32(fromY);
    _endX = IntCast::toInt32(toX);
    _endY = IntCast::toInt32(toY);
    _onlyToXY = false;
    _allowXY = true;
}

void TimelineElement::_activateScale(double fromX, double fromY, double toX, double toY) {
    _startScaleX = fromX;
    _startScaleY = fromY;
    _endScaleX = toX;
    _endScaleY = toY;
    _onlyToScale = false;
    _allowScale = true;
}

void TimelineElement::_activateAlpha(double from, double to) {
    _startAlpha = from;
    _endAlpha = to;
    _onlyToAlpha = false;
    _allowAlpha = true;
}

void TimelineElement::_activateRotation(double from, double to) {
    _startRotation = from;
    _endRotation = to;
    _onlyToRotation = false;
    _allowRotation = true;
}

void TimelineElement::_activateCustomTime(double from, double to) {
    _startCustomTime = from;
    _endCustomTime = to;
    _onlyToCustomTime = false;
    _allowCustomTime = true;
}

// The start comes from the previous segment's end, or in a first segment from the target's
// position recorded at start.
void TimelineElement::_activateXYTo(double toX, double toY) {
    _endX = IntCast::toInt32(toX);
    _endY = IntCast::toInt32(toY);
    _onlyToXY = true;
    _allowXY = true;
}

void TimelineElement::_activateScaleTo(double toX, double toY) {
    _endScaleX = toX;
    _endScaleY = toY;
    _onlyToScale = true;
    _allowScale = true;
}

void TimelineElement::_activateAlphaTo(double to) {
    _endAlpha = to;
    _onlyToAlpha = true;
    _allowAlpha = true;
}

void TimelineElement::_activateRotationTo(double to) {
    _endRotation = to;
    _onlyToRotation = true;
    _allowRotation = true;
}

void TimelineElement::_activateCustomTimeTo(double to) {
    _endCustomTime = to;
    _onlyToCustomTime = true;
    _allowCustomTime = true;
}

}  // namespace morvi::foundation
