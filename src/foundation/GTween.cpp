// Which update writes what, for first delay D, later delay L, duration T and
// _everyUpdate 1. Updates are numbered from 1: the first is the manager's next
// _update after hand-out (or after _reset, or the one after a cycle ended).
//
//   updates 1 .. D       count only; the target is not touched. A tween never
//                        writes its start values itself (tick 0 is never
//                        drawn): the target shows them only because they were
//                        read from it when the channel was enabled.
//   update D + k, k < T  tick k; writes start + p(k / T) * (end - start).
//   update D + T         tick T; writes the exact end values (no ease, no
//                        anchor), runs the per-cycle callback, then either
//                        starts the next cycle (start values written at once
//                        only with _endTweenResetValuesToDefault; start and end
//                        swapped for REPEAT_REVERSE) or ends the tween (finish
//                        callback, then the removal flag if auto-removing).
//   next cycle           L updates that count only, holding the end values,
//                        then as above from tick 1.
//
// So duration 1 writes the end on the first update after hand-out, and a
// flagged tween is unlinked on the walk after the one that flagged it.
// A duration of 0 or less never reaches its last tick: the tween then counts
// and ticks but writes nothing.

#include "foundation/GTween.h"

#include <cmath>

#include "platform/data/IllegalOperationError.h"
#include "platform/data/IntCast.h"

namespace morvi::foundation {

namespace {

constexpr double kHalfPi = 1.5707963267948966;

// Counters run for as long as a tween stays listed; they wrap instead of
// overflowing.
std::int32_t wrapAdd(std::int32_t v, std::int32_t d) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + static_cast<std::uint32_t>(d));
}

}  // namespace

ITransform& GTween::target() const {
    if (_transformObject == nullptr) throw platform::IllegalOperationError("tween has no target.");
    return *_transformObject;
}

void GTween::_activatedXY(double xx, double yy) {
    ITransform& t = target();
    _startX = platform::IntCast::toInt32(t.x());
    _startY = platform::IntCast::toInt32(t.y());
    _endX = platform::IntCast::toInt32(xx);
    _endY = platform::IntCast::toInt32(yy);
    _allowedXY = true;
}

void GTween::_activatedScale(double xx, double yy) {
    ITransform& t = target();
    _startScaleX = t.scaleX();
    _startScaleY = t.scaleY();
    _endScaleX = xx;
    _endScaleY = yy;
    _allowedScale = true;
}

void GTween::_activatedAlpha(double alpha) {
    _startAlpha = target().alpha();
    _endAlpha = alpha;
    _allowedAlpha = true;
}

void GTween::_activatedRotation(double value) {
    _startRotation = target().rotation();
    _endRotation = value;
    _allowedRotation = true;
}

void GTween::_activatedCustomTime() {
    target();
    _allowedCustomTime = true;
}

void GTween::_callBackAnimationCompleted(std::function<void()> animationCompleted) {
    m_animationCompleted = std::move(animationCompleted);
    ++m_animationCompletedSets;
}

void GTween::_callBackTweenFinishOnce(std::function<void()> tweenFinish) {
    m_tweenFinish = std::move(tweenFinish);
    ++m_tweenFinishSets;
}

void GTween::_setEaseSineOut() { _ease = 0; }
void GTween::_setEaseNone() { _ease = 1; }
void GTween::_setEaseSineIn() { _ease = 2; }

void GTween::_setEaseCustom(EaseFunction::EaseFn custom) {
    _ease = -1;
    m_customEase = custom;
}

void GTween::_remove(bool callBackComepleted) {
    if (m_removed) return;
    m_removed = true;
    if (callBackComepleted && m_tweenFinish && !m_callBackDispatchOnce) {
        m_callBackDispatchOnce = true;
        if (!runCallback(m_tweenFinish, m_tweenFinishSets)) return;
    }
    _systemRemoveFromUpdate = true;
}

void GTween::_reset() {
    m_callBackDispatchOnce = false;
    m_totalTickLeftInOneTween = 0;
    _currentTime = 0;
    m_tweenCompleted = false;
    _repeatTimes = m_repeatTimesDefault;
    _pause = false;
}

void GTween::_setOnCompletedRemoveTween() { m_onCompletedAutoRemoveTween = true; }

void GTween::_init(ITransform* transformObject, std::int32_t duration, bool onCompletedAutoRemoveTween,
                   std::int32_t repeatType, std::int32_t repeatTimes) {
    _transformObject = transformObject;
    _duration = duration;
    m_onCompletedAutoRemoveTween = onCompletedAutoRemoveTween;
    _repeadType = repeatType;
    _repeatTimes = repeatTimes;
    m_repeatTimesDefault = repeatTimes;
}

void GTween::_update() {
    if (_pause || _everyUpdate <= 0) return;

    const std::int32_t n = m_totalTickLeftInOneTween;
    m_canUpdate = static_cast<std::int64_t>(n) - _delayFirstTime >= 0 && (n & (_everyUpdate - 1)) == 0;
    m_totalTickLeftInOneTween = wrapAdd(n, 1);
    if (m_tweenCompleted || !m_canUpdate) return;

    _currentTime = wrapAdd(_currentTime, 1);
    if (_duration <= 0) return;
    if (_currentTime == _duration) {
        endCycle();
        return;
    }
    writeProgress(progress());
}

double GTween::progress() const {
    const double u = static_cast<double>(_currentTime) / static_cast<double>(_duration);
    switch (_ease) {
        case 0: return std::sin(u * kHalfPi);
        case 2: return 1.0 - std::cos(u * kHalfPi);
        case 3: return u * u * u * u * u;
        case -1:
            if (m_customEase == nullptr) throw platform::IllegalOperationError("tween has no custom ease.");
            return m_customEase(static_cast<double>(_currentTime), 0.0, 1.0, static_cast<double>(_duration));
        default: return u;  // 1, and the unused ids
    }
}

void GTween::endCycle() {
    writeEndValues();
    if (m_animationCompleted && !runCallback(m_animationCompleted, m_animationCompletedSets)) return;

    _repeatTimes = wrapAdd(_repeatTimes, -1);
    if (_repeadType != NONE && _repeatTimes >= 0) {
        _repeatTween();
        return;
    }

    m_tweenCompleted = true;
    if (m_tweenFinish && !m_callBackDispatchOnce) {
        m_callBackDispatchOnce = true;
        if (!runCallback(m_tweenFinish, m_tweenFinishSets)) return;
    }
    if (m_onCompletedAutoRemoveTween && !m_removed) _remove();
}

void GTween::_repeatTween() {
    m_tweenCompleted = false;
    _currentTime = 0;
    m_totalTickLeftInOneTween = 0;
    _delayFirstTime = _delayOthersTime;
    if (_endTweenResetValuesToDefault) writeStartValues();
    if (_repeadType == REPEAT_REVERSE) _reverseTween();
}

void GTween::_reverseTween() {
    std::swap(_startX, _endX);
    std::swap(_startY, _endY);
    std::swap(_startScaleX, _endScaleX);
    std::swap(_startScaleY, _endScaleY);
    std::swap(_startRotation, _endRotation);
    std::swap(_startAlpha, _endAlpha);
    std::swap(_startCustomTime, _endCustomTime);
}

void GTween::writeProgress(double p) {
    ITransform* t = _transformObject;
    if (t == nullptr) return;
    if (_allowedXY) {
        const double sx = _startX;
        const double sy = _startY;
        const double dx = static_cast<double>(_endX) - sx;
        const double dy = static_cast<double>(_endY) - sy;
        if (_ancherPoint) {
            // Quadratic Bezier through the anchor as control point.
            t->x(sx + p * (2.0 * (1.0 - p) * (_ancherPoint->x - sx) + p * dx));
            t->y(sy + p * (2.0 * (1.0 - p) * (_ancherPoint->y - sy) + p * dy));
        } else {
            t->x(sx + p * dx);
            t->y(sy + p * dy);
        }
    }
    if (_allowedScale) {
        t->scaleX(_startScaleX + p * (_endScaleX - _startScaleX));
        t->scaleY(_startScaleY + p * (_endScaleY - _startScaleY));
    }
    if (_allowedAlpha) t->alpha(_startAlpha + p * (_endAlpha - _startAlpha));
    if (_allowedRotation) t->rotation(_startRotation + p * (_endRotation - _startRotation));
    if (_allowedCustomTime) t->customTime(_startCustomTime + p * (_endCustomTime - _startCustomTime));
}

void GTween::writeEndValues() {
    ITransform* t = _transformObject;
    if (t == nullptr) return;
    if (_allowedXY) {
        t->x(_endX);
        t->y(_endY);
    }
    if (_allowedScale) {
        t->scaleX(_endScaleX);
        t->scaleY(_endScaleY);
    }
    if (_allowedAlpha) t->alpha(_endAlpha);
    if (_allowedRotation) t->rotation(_endRotation);
    if (_allowedCustomTime) t->customTime(_endCustomTime);
}

void GTween::writeStartValues() {
    ITransform* t = _transformObject;
    if (t == nullptr) return;
    if (_allowedXY) {
        t->x(_startX);
        t->y(_startY);
    }
    if (_allowedScale) {
        t->scaleX(_startScaleX);
        t->scaleY(_startScaleY);
    }
    if (_allowedAlpha) t->alpha(_startAlpha);
    if (_allowedRotation) t->rotation(_startRotation);
    if (_allowedCustomTime) t->customTime(_startCustomTime);
}

// The callback runs from a local so that it may replace itself, set the other
// callback, or have the tween cleaned, without destroying itself mid-call.
// Returns false when the tween was cleaned meanwhile: the rest of the update
// then belongs to nobody.
bool GTween::runCallback(std::function<void()>& slot, const std::uint32_t& sets) {
    const std::uint32_t generation = m_generation;
    const std::uint32_t setsBefore = sets;
    std::function<void()> running = std::move(slot);
    slot = nullptr;
    running();
    if (m_generation != generation) return false;
    if (sets == setsBefore) slot = std::move(running);
    return true;
}

void GTween::_clean() {
    _next = nullptr;
    _prev = nullptr;
    m_tweenFinish = nullptr;
    m_callBackDispatchOnce = false;
    m_animationCompleted = nullptr;
    _startX = 0;
    _startY = 0;
    _startScaleX = 1;
    _startScaleY = 1;
    _startAlpha = 0;
    _startRotation = 0;
    _endX = 0;
    _endY = 0;
    _endScaleX = 1;
    _endScaleY = 1;
    _endAlpha = 1;
    _endRotation = 0;
    _startCustomTime = 0;
    _endCustomTime = 1;
    _transformObject = nullptr;
    _delayFirstTime = 0;
    _delayOthersTime = 0;
    _endTweenResetValuesToDefault = false;
    _duration = 0;
    _currentTime = 0;
    _repeatTimes = 0;
    _repeadType = NONE;
    m_tweenCompleted = false;
    _pause = false;
    _allowedXY = false;
    _allowedScale = false;
    _allowedAlpha = false;
    _allowedRotation = false;
    _allowedCustomTime = false;
    m_onCompletedAutoRemoveTween = false;
    _everyUpdate = 1;
    m_totalTickLeftInOneTween = 0;
    _ease = 0;
    m_canUpdate = false;
    m_removed = false;
    _systemRemoveFromUpdate = false;
    _ancherPoint.reset();
    m_customEase = nullptr;
    m_repeatTimesDefault = 0;
    ++m_generation;
    ++m_animationCompletedSets;
    ++m_tweenFinishSets;
}

}  // namespace morvi::foundation
