#pragma once
// Plays a fixed list of segments on one target, one after another, and starts
// the list again for a set number of passes. A single tween of the named
// manager plays every segment: it is set up afresh whenever a segment ends,
// so a timeline costs one tween however long it is. Time counts in updates
// of that manager.
//
// The manager must outlive the timeline. Destroying a timeline that was not
// disposed disposes it, so its tween never calls back into freed memory.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/GTweenManager.h"
#include "foundation/GTweenRef.h"
#include "foundation/ITransform.h"
#include "foundation/TimelineElement.h"

namespace morvi::foundation {

class TimelineTween {
public:
    explicit TimelineTween(GTweenManager& gTweenManager, std::int32_t totalLoops = 2147483647,
                           std::int32_t delayFirstTime = 0);
    ~TimelineTween();
    TimelineTween(const TimelineTween&) = delete;
    TimelineTween& operator=(const TimelineTween&) = delete;

    void _init(ITransform* tweenObeject);
    void _addTimeElement(std::shared_ptr<TimelineElement> timeElement);

    // Run at the end of every pass, the last one included.
    void _callBackOnAnimationCompleted(std::function<void()> callBack);
    template <class U>
    void _callBackOnAnimationCompleted(std::type_identity_t<std::function<void(U)>> callBack, U userData) {
        _callBackOnAnimationCompleted(
            std::function<void()>([cb = std::move(callBack), data = std::move(userData)]() { cb(data); }));
    }

    // Once, with a target and at least one segment.
    void _start();
    // Cuts the segment now playing short; the passes left stay as they are.
    void _repeatFromStartAgain();
    // Plays the last segment, ends the pass and stops.
    void _gotoLastElement();
    void _dispose();

    std::int32_t _totalLoops;  // passes after the first; read by _start
    ITransform* _tweenObject = nullptr;  // not owned
    bool _resetAfterEnd = true;
    std::vector<std::shared_ptr<TimelineElement>> _timeElements;

private:
    void startNow();
    void setUpSegment(std::size_t index);
    void nextSegment();
    void writeStartValues();

    GTweenManager* m_gTweenManager;
    GTweenRef m_gTween;
    std::int32_t m_currentElement = 0;
    double m_lastTransformEndScaleX = 1;
    double m_lastTransformEndScaleY = 1;
    double m_lastTransformEndX = 0;
    double m_lastTransformEndY = 0;
    double m_lastTransformAlpha = 1;
    double m_lastTransformRotation = 0;
    double m_lastTransformCustomTime = 0;
    double m_firstTransformEndScaleX = 1;
    double m_firstTransformEndScaleY = 1;
    double m_firstTransformEndX = 0;
    double m_firstTransformEndY = 0;
    double m_firstTransformAlpha = 1;
    double m_firstTransformRotation = 0;
    double m_firstTransformCustomTime = 0;
    std::function<void()> m_callBackOnAnimationCompleted;  // holds its user data
    bool m_removed = false;
    bool m_started = false;
    std::int32_t m_delayFirstTime;
    GTweenRef _startDelayTimer;
    std::int32_t m_totalLoops = 2147483647;
    // Lets a callback that destroyed the timeline be noticed afterwards.
    std::shared_ptr<bool> m_lifeToken = std::make_shared<bool>(true);
};

}  // namespace morvi::foundation
