// Which update does what, for segments S0..Sn-1 on one tween:
//   _start (no delay)   reads the target once (recorded = carried values),
//                       takes the tween and sets it up for S0; nothing is
//                       written yet. Update 1 is S0's first step.
//   a segment's end     the tween writes the segment's end values, then its
//                       finish callback sets it up for the next segment
//                       (same update), whose first step is the next update.
//   a pass's end        completion callback; then, while passes remain,
//                       start values written (with _resetAfterEnd) and S0
//                       set up. No gap update between segments or passes.
//   start delay D       a timer fires on update D and does the _start work
//                       there; the first step comes on update D + 1.

#include "foundation/TimelineTween.h"

#include "foundation/GTween.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/data/IntCast.h"

namespace morvi::foundation {

TimelineTween::TimelineTween(GTweenManager& gTweenManager, std::int32_t totalLoops, std::int32_t delayFirstTime)
    : _totalLoops(totalLoops), m_gTweenManager(&gTweenManager), m_delayFirstTime(delayFirstTime) {}

TimelineTween::~TimelineTween() {
    if (!m_removed) _dispose();
}

void TimelineTween::_init(ITransform* tweenObeject) { _tweenObject = tweenObeject; }

void TimelineTween::_addTimeElement(std::shared_ptr<TimelineElement> timeElement) {
    if (!timeElement) throw platform::IllegalOperationError("timeline segment is null.");
    _timeElements.push_back(std::move(timeElement));
}

void TimelineTween::_callBackOnAnimationCompleted(std::function<void()> callBack) {
    m_callBackOnAnimationCompleted = std::move(callBack);
}

void TimelineTween::_start() {
    if (m_removed) throw platform::IllegalOperationError("timeline is disposed.");
    if (m_started) throw platform::IllegalOperationError("timeline already started.");
    if (_tweenObject == nullptr) throw platform::IllegalOperationError("timeline has no target.");
    if (_timeElements.empty()) throw platform::IllegalOperationError("timeline has no segments.");
    m_started = true;
    if (m_delayFirstTime > 0) {
        _startDelayTimer = m_gTweenManager->_getEmptyTimerGtween(0, m_delayFirstTime, true);
        _startDelayTimer->_callBackAnimationCompleted([this] { startNow(); });
    } else {
        startNow();
    }
}

void TimelineTween::startNow() {
    _startDelayTimer = GTweenRef();
    m_totalLoops = _totalLoops;
    m_currentElement = 0;

    ITransform& t = *_tweenObject;
    m_firstTransformEndScaleX = m_lastTransformEndScaleX = t.scaleX();
    m_firstTransformEndScaleY = m_lastTransformEndScaleY = t.scaleY();
    m_firstTransformEndX = m_lastTransformEndX = t.x();
    m_firstTransformEndY = m_lastTransformEndY = t.y();
    m_firstTransformAlpha = m_lastTransformAlpha = t.alpha();
    m_firstTransformRotation = m_lastTransformRotation = t.rotation();
    m_firstTransformCustomTime = m_lastTransformCustomTime = t.customTime();

    m_gTween = m_gTweenManager->_getGTween(_tweenObject, 0, false, GTween::NONE, 0);
    m_gTween->_callBackTweenFinishOnce([this] { nextSegment(); });
    setUpSegment(0);
}

void TimelineTween::setUpSegment(std::size_t index) {
    if (index >= _timeElements.size()) throw platform::IllegalOperationError("timeline has no such segment.");
    const TimelineElement& e = *_timeElements[index];
    GTween& tw = *m_gTween.operator->();
    tw._reset();
    tw._duration = e._duration;
    tw._repeadType = e._repeatType;
    tw._repeatTimes = e._repeatTimes;
    tw._ease = e._ease;
    tw._delayFirstTime = e._delayFirstTime;
    tw._delayOthersTime = e._delayOthersTime;

    tw._allowedXY = e._allowXY;
    if (e._allowXY) {
        tw._startX = e._onlyToXY ? platform::IntCast::toInt32(m_lastTransformEndX) : e._startX;
        tw._startY = e._onlyToXY ? platform::IntCast::toInt32(m_lastTransformEndY) : e._startY;
        tw._endX = e._endX;
        tw._endY = e._endY;
        m_lastTransformEndX = e._endX;
        m_lastTransformEndY = e._endY;
    }
    tw._allowedScale = e._allowScale;
    if (e._allowScale) {
        tw._startScaleX = e._onlyToScale ? m_lastTransformEndScaleX : e._startScaleX;
        tw._startScaleY = e._onlyToScale ? m_lastTransformEndScaleY : e._startScaleY;
        tw._endScaleX = e._endScaleX;
        tw._endScaleY = e._endScaleY;
        m_lastTransformEndScaleX = e._endScaleX;
        m_lastTransformEndScaleY = e._endScaleY;
    }
    tw._allowedAlpha = e._allowAlpha;
    if (e._allowAlpha) {
        tw._startAlpha = e._onlyToAlpha ? m_lastTransformAlpha : e._startAlpha;
        tw._endAlpha = e._endAlpha;
        m_lastTransformAlpha = e._endAlpha;
    }
    tw._allowedRotation = e._allowRotation;
    if (e._allowRotation) {
        tw._startRotation = e._onlyToRotation ? m_lastTransformRotation : e._startRotation;
        tw._endRotation = e._endRotation;
        m_lastTransformRotation = e._endRotation;
    }
    tw._allowedCustomTime = e._allowCustomTime;
    if (e._allowCustomTime) {
        tw._startCustomTime = e._onlyToCustomTime ? m_lastTransformCustomTime : e._startCustomTime;
        tw._endCustomTime = e._endCustomTime;
        m_lastTransformCustomTime = e._endCustomTime;
    }
}

void TimelineTween::nextSegment() {
    ++m_currentElement;
    if (static_cast<std::size_t>(m_currentElement) >= _timeElements.size()) {
        m_currentElement = 0;
        if (m_callBackOnAnimationCompleted) {
            const std::weak_ptr<bool> alive = m_lifeToken;
            // From a local: the callback may replace or drop itself.
            std::function<void()> callBack = m_callBackOnAnimationCompleted;
            callBack();
            if (alive.expired() || m_removed) return;
        }
        --m_totalLoops;
        if (m_totalLoops < 0) return;  // stopped: the tween stays listed, ended
        if (_resetAfterEnd) writeStartValues();
    }
    setUpSegment(static_cast<std::size_t>(m_currentElement));
}

void TimelineTween::writeStartValues() {
    const TimelineElement& first = *_timeElements.front();
    const bool xy = first._allowXY && !first._onlyToXY;
    const bool scale = first._allowScale && !first._onlyToScale;
    const bool alpha = first._allowAlpha && !first._onlyToAlpha;
    const bool rotation = first._allowRotation && !first._onlyToRotation;
    const bool customTime = first._allowCustomTime && !first._onlyToCustomTime;

    m_lastTransformEndScaleX = scale ? first._startScaleX : m_firstTransformEndScaleX;
    m_lastTransformEndScaleY = scale ? first._startScaleY : m_firstTransformEndScaleY;
    m_lastTransformEndX = xy ? first._startX : m_firstTransformEndX;
    m_lastTransformEndY = xy ? first._startY : m_firstTransformEndY;
    m_lastTransformAlpha = alpha ? first._startAlpha : m_firstTransformAlpha;
    m_lastTransformRotation = rotation ? first._startRotation : m_firstTransformRotation;
    m_lastTransformCustomTime = customTime ? first._startCustomTime : m_firstTransformCustomTime;

    ITransform& t = *_tweenObject;
    t.scaleX(m_lastTransformEndScaleX);
    t.scaleY(m_lastTransformEndScaleY);
    t.x(m_lastTransformEndX);
    t.y(m_lastTransformEndY);
    t.alpha(m_lastTransformAlpha);
    t.rotation(m_lastTransformRotation);
    t.customTime(m_lastTransformCustomTime);
}

void TimelineTween::_repeatFromStartAgain() {
    m_currentElement = 0;
    setUpSegment(0);
}

void TimelineTween::_gotoLastElement() {
    if (_timeElements.empty()) throw platform::IllegalOperationError("timeline has no segments.");
    m_totalLoops = -1;
    m_currentElement = static_cast<std::int32_t>(_timeElements.size() - 1);
    setUpSegment(_timeElements.size() - 1);
}

void TimelineTween::_dispose() {
    m_currentElement = 0;
    _timeElements.clear();
    // A timer that already fired was forgotten then and may serve someone
    // else by now; the handles' generations keep stale ones harmless too.
    if (_startDelayTimer) _startDelayTimer._remove();
    _startDelayTimer = GTweenRef();
    if (m_gTween) m_gTween._remove();
    m_gTween = GTweenRef();
    m_callBackOnAnimationCompleted = nullptr;
    m_removed = true;
}

}  // namespace morvi::foundation
