/*
 * Keeps a position, the frame the next step shows, and moves it on with each _update. Without loop
 * definitions o_stepFrames runs over the whole sheet; after _setLoops has given a list,
 * o_stepLoops runs within the bounds of the current loop. Delayed jumps are only noted in
 * m_pendingLoop and m_skipCount and are acted on when the current pass ends. Either m_paused or
 * m_completed holds the stepping.
 */
#include "gstage/Sheet.h"

#include <string>

#include "platform/data/IllegalOperationError.h"

namespace morvi::gstage {

Sheet::Sheet(std::int32_t totalFrames) : m_totalFrames(totalFrames) {}

// Stores empty user data, so data from an earlier callback does not linger.
void Sheet::_setCallBackOnEnd(std::function<void()> callBackOnLastFrame) {
    o_setCallBackOnEnd(std::move(callBackOnLastFrame), UserData{});
}

void Sheet::o_setCallBackOnEnd(std::function<void()> callBack, UserData userData) {
    m_callBackOnLastFrame = std::move(callBack);
    m_userData = std::move(userData);
}

void Sheet::_callBackChangeLoopIndexWidhtDelay(std::function<void()> callBack) {
    m_callBackChangeLoop = std::move(callBack);
}

// A sheet without loops that had ended stands at position 0, so it plays again from its first
// frame.
void Sheet::_play() {
    m_paused = false;
    m_completed = false;
}

void Sheet::_stop() { m_paused = true; }

// Counts the extra plays: 2 plays the sheet three times before the end callback.
void Sheet::_repeat(std::int32_t times) { m_repeatsLeft = times; }

void Sheet::_systemGoToFrameIndex(std::int32_t frame) { m_shownFrame = frame; }

// Shows the frame at once through the virtual call, even on a paused sheet. Without loops the next
// step shows the same frame again, because the position is set to it and not past it.
void Sheet::_gotoAndPlay(std::int32_t frame) {
    _systemGoToFrameIndex(frame);
    m_pendingLoop = -1;
    m_skipCount = 0;
    m_completed = false;
    if (m_loopDefinition.empty()) {
        m_position = frame;
        return;
    }
    // The first loop that starts at or before the frame; the position stays.
    for (const Loop& loop : m_loopDefinition) {
        if (loop._startFrame > frame) continue;
        m_loopStart = loop._startFrame;
        m_loopEnd = loop._endFrame;
        m_loopRunsLeft = loop._totalLoop;
        break;
    }
}

void Sheet::_gotoAndStop(std::int32_t frame) {
    _gotoAndPlay(frame);
    m_paused = true;
}

// Shows nothing yet: the first frame of loop 0 appears with the next step. Pause and repeats stay
// as they were.
void Sheet::_setLoops(std::vector<Loop> loopDefinition) {
    m_loopDefinition = std::move(loopDefinition);
    m_completed = false;
    if (m_loopDefinition.empty()) {
        m_currentLoopIndex = 0;
        m_loopStart = m_loopEnd = m_loopRunsLeft = 0;
        m_nextLoopIndex = -1;
    } else {
        o_enterLoop(0);
    }
    m_position = m_loopStart;
    m_skipCount = 0;
    m_pendingLoop = -1;
}

void Sheet::_gotoInLoop(std::int32_t loopIndex, bool skipCurrentLoop) {
    if (skipCurrentLoop) {
        o_enterLoop(loopIndex);
        m_position = m_loopStart;
        m_skipCount = 0;
        m_pendingLoop = -1;
    } else {
        o_loop(loopIndex);  // refuses an index that is not there now, not when the pass ends
        m_skipCount = 1;
        m_pendingLoop = loopIndex;
    }
}

// Lets each loop up to and including the target play a single pass. From loop 0 to loop 2 the
// count is 3, so the ends of loops 0, 1 and 2 each drop the runs still left. A target before the
// current loop gives 0 or less and skips nothing.
void Sheet::_skipLoopsToIndex(std::int32_t loopIndex) {
    m_pendingLoop = -1;
    m_skipCount = loopIndex - m_currentLoopIndex + 1;
}

const Loop& Sheet::o_loop(std::int32_t loopIndex) const {
    if (loopIndex < 0 || static_cast<std::size_t>(loopIndex) >= m_loopDefinition.size())
        throw platform::IllegalOperationError("sheet has no loop " + std::to_string(loopIndex));
    return m_loopDefinition[static_cast<std::size_t>(loopIndex)];
}

// o_loop raises before any field is written, so a bad index leaves the current loop intact.
void Sheet::o_enterLoop(std::int32_t loopIndex) {
    const Loop& loop = o_loop(loopIndex);
    m_currentLoopIndex = loopIndex;
    m_loopStart = loop._startFrame;
    m_loopEnd = loop._endFrame;
    m_loopRunsLeft = loop._totalLoop;
    m_nextLoopIndex = loop._nextLoopIndex;
}

// The copy keeps the function alive while it runs, even if the callback resets the sheet and so
// clears the member.
void Sheet::o_callEnd() {
    if (!m_callBackOnLastFrame) return;
    const std::function<void()> callBack = m_callBackOnLastFrame;
    callBack();
}

void Sheet::_update() {
    if (m_completed || m_paused) return;
    if (m_loopDefinition.empty()) o_stepFrames();
    else o_stepLoops();
}

void Sheet::o_stepFrames() {
    if (m_position >= m_totalFrames) {
        if (m_repeatsLeft <= 0) {
            // Both fields are set before the callback, so a callback that calls _play or _setLoops
            // has the last word.
            m_completed = true;
            m_position = 0;
            o_callEnd();
            return;
        }
        --m_repeatsLeft;
        m_position = 0;
    }
    _systemGoToFrameIndex(m_position);
    ++m_position;
}

void Sheet::o_stepLoops() {
    // The end frame belongs to the loop. Frames 4 to 6 with _totalLoop 2 play three passes, nine
    // steps, before the sheet moves on.
    if (m_position > m_loopEnd) {
        if (m_skipCount > 0) {
            --m_skipCount;
            m_loopRunsLeft = 0;
        }
        if (m_loopRunsLeft > 0) {
            --m_loopRunsLeft;
            m_position = m_loopStart;
        } else if (m_pendingLoop != -1) {
            o_enterLoop(m_pendingLoop);
            m_position = m_loopStart;
            // Cleared before the callback, so that the callback can ask for another loop.
            m_pendingLoop = -1;
            if (m_callBackChangeLoop) {
                const std::uint32_t resets = m_resets;
                const std::function<void()> callBack = m_callBackChangeLoop;
                callBack();
                // The callback gave the sheet back, so no frame may be shown on it any more.
                if (m_resets != resets) return;
            }
        } else if (static_cast<std::size_t>(m_currentLoopIndex) + 1 == m_loopDefinition.size()) {
            if (m_repeatsLeft <= 0) {
                const std::uint32_t resets = m_resets;
                o_callEnd();
                // Given back from the callback: it comes out of its pool fresh.
                if (m_resets == resets) m_completed = true;
                return;
            }
            --m_repeatsLeft;
            // The last loop in the list follows its own next index only while repeats are left,
            // and each such jump uses up one.
            o_enterLoop(m_nextLoopIndex != -1 ? m_nextLoopIndex : 0);
            m_position = m_loopStart;
        } else {
            o_enterLoop(m_nextLoopIndex != -1 ? m_nextLoopIndex : m_currentLoopIndex + 1);
            m_position = m_loopStart;
        }
    }
    _systemGoToFrameIndex(m_position);
    ++m_position;
}

// With the total at 0 and no loops, the first step would end the sheet at once, so a new user must
// set the frames first.
void Sheet::o_resetSheet() {
    ++m_resets;
    m_paused = false;
    m_repeatsLeft = 0;
    m_completed = false;
    m_loopDefinition.clear();
    m_userData = UserData{};
    m_callBackOnLastFrame = nullptr;
    m_callBackChangeLoop = nullptr;
    m_position = 0;
    m_currentLoopIndex = 0;
    m_loopStart = m_loopEnd = m_loopRunsLeft = 0;
    m_skipCount = 0;
    m_pendingLoop = -1;
    m_totalFrames = 0;
    m_nextLoopIndex = -1;
}

}  // namespace morvi::gstage
