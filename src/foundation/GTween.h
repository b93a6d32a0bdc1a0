#pragma once
// A frame-counted change of chosen properties of one target, from start
// values to end values over _duration advancing updates, shaped by an ease.
// Tweens live in a GTweenManager's pool; callers hold them through GTweenRef.
//
// Fields are public because callers set some of them directly right after
// hand-out (_delayFirstTime, _delayOthersTime, _ease, _ancherPoint, _pause,
// _endTweenResetValuesToDefault, _everyUpdate) and read _transformObject back.

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "foundation/EaseFunction.h"
#include "foundation/ITransform.h"

namespace morvi::foundation {

class GTween {
public:
    static constexpr std::int32_t NONE = 0;
    static constexpr std::int32_t REPEAT = 1;
    static constexpr std::int32_t REPEAT_REVERSE = 2;

    // Control point of a curved path.
    struct Point {
        double x = 0;
        double y = 0;
    };

    // Caller operations. The _activated* ones read the target and so need one.
    void _activatedXY(double xx, double yy);
    void _activatedScale(double xx, double yy);
    void _activatedAlpha(double alpha);
    void _activatedRotation(double value);
    void _activatedCustomTime();

    // A callback given with user data is called with it; the data lives in the
    // callback until it is replaced or the tween is recycled.
    void _callBackAnimationCompleted(std::function<void()> animationCompleted);
    template <class U>
    void _callBackAnimationCompleted(std::type_identity_t<std::function<void(U)>> animationCompleted,
                                     U userDataAnimationComepleted) {
        _callBackAnimationCompleted(std::function<void()>(
            [cb = std::move(animationCompleted), data = std::move(userDataAnimationComepleted)]() { cb(data); }));
    }
    void _callBackTweenFinishOnce(std::function<void()> tweenFinish);
    template <class U>
    void _callBackTweenFinishOnce(std::type_identity_t<std::function<void(U)>> tweenFinish, U userDataTweenFinish) {
        _callBackTweenFinishOnce(std::function<void()>(
            [cb = std::move(tweenFinish), data = std::move(userDataTweenFinish)]() { cb(data); }));
    }

    void _setEaseSineOut();
    void _setEaseNone();
    void _setEaseSineIn();
    void _setEaseCustom(EaseFunction::EaseFn custom);

    void _remove(bool callBackComepleted = false);
    void _reset();
    void _setOnCompletedRemoveTween();

    // Manager operations.
    void _init(ITransform* transformObject, std::int32_t duration = 30, bool onCompletedAutoRemoveTween = true,
               std::int32_t repeatType = 0, std::int32_t repeatTimes = 0);
    void _update();
    void _clean();
    void _repeatTween();
    void _reverseTween();

    // Bumped by every _clean, so that handles to the tween's earlier use go stale.
    std::uint32_t generation() const { return m_generation; }

    GTween* _next = nullptr;  // next older tween in the manager's list
    GTween* _prev = nullptr;  // next newer one
    std::function<void()> m_tweenFinish;
    bool m_callBackDispatchOnce = false;
    std::function<void()> m_animationCompleted;
    std::int32_t _startX = 0;
    std::int32_t _startY = 0;
    double _startScaleX = 1;
    double _startScaleY = 1;
    double _startAlpha = 0;
    double _startRotation = 0;
    std::int32_t _endX = 0;
    std::int32_t _endY = 0;
    double _endScaleX = 1;
    double _endScaleY = 1;
    double _endAlpha = 1;
    double _endRotation = 0;
    double _startCustomTime = 0;
    double _endCustomTime = 1;
    ITransform* _transformObject = nullptr;  // not owned
    std::int32_t _delayFirstTime = 0;
    std::int32_t _delayOthersTime = 0;
    bool _endTweenResetValuesToDefault = false;
    std::int32_t _duration = 0;
    std::int32_t _currentTime = 0;
    std::int32_t _repeatTimes = 0;
    std::int32_t _repeadType = NONE;
    bool m_tweenCompleted = false;
    bool _pause = false;
    bool _allowedXY = false;
    bool _allowedScale = false;
    bool _allowedAlpha = false;
    bool _allowedRotation = false;
    bool _allowedCustomTime = false;
    bool m_onCompletedAutoRemoveTween = false;
    std::int32_t _everyUpdate = 1;
    std::int32_t m_totalTickLeftInOneTween = 0;
    std::int32_t _ease = 0;
    bool m_canUpdate = false;
    bool m_removed = false;
    bool _systemRemoveFromUpdate = false;
    std::optional<Point> _ancherPoint;
    EaseFunction::EaseFn m_customEase = nullptr;
    std::int32_t m_repeatTimesDefault = 0;

private:
    double progress() const;
    void endCycle();
    void writeProgress(double p);
    void writeEndValues();
    void writeStartValues();
    ITransform& target() const;
    bool runCallback(std::function<void()>& slot, const std::uint32_t& sets);

    std::uint32_t m_generation = 0;
    // Count the writes of each callback, so that a callback replaced while it
    // runs is not put back afterwards.
    std::uint32_t m_animationCompletedSets = 0;
    std::uint32_t m_tweenFinishSets = 0;
};

}  // namespace morvi::foundation
