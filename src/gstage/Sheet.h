#pragma once
// The stepping of a frame animation: one frame per step, repeats, pause and
// play, an end callback, and loop definitions that play ranges of frames a
// number of times and jump between them. It shows nothing itself: a
// subclass shows the frame in _systemGoToFrameIndex.
//
// Callbacks run from a copy, so a callback may give the sheet back (which
// resets it) or set another callback.

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "gstage/ISheet.h"
#include "gstage/List.h"
#include "gstage/Loop.h"
#include "gstage/UserData.h"

namespace morvi::gstage {

class Sheet : public List, public ISheet {
public:
    explicit Sheet(std::int32_t totalFrames);

    // The end callback, called without arguments.
    void _setCallBackOnEnd(std::function<void()> callBackOnLastFrame);
    // The end callback with its user data as its one argument.
    template <class U>
    void _setCallBackOnEnd(std::type_identity_t<std::function<void(U)>> callBackOnLastFrame, U userData) {
        UserData data(userData);
        o_setCallBackOnEnd([cb = std::move(callBackOnLastFrame), d = std::move(userData)]() { cb(d); },
                           std::move(data));
    }
    // Called when the sheet moves to a loop asked for by _gotoInLoop(i, false).
    void _callBackChangeLoopIndexWidhtDelay(std::function<void()> callBack);

    void _play() override;
    void _stop() override;
    void _repeat(std::int32_t times) override;
    std::int32_t _lengthFrame() const override { return m_totalFrames; }
    std::int32_t _getCurrentFrame() const override { return m_shownFrame; }
    // Remembers the frame as shown; a subclass shows it first.
    void _systemGoToFrameIndex(std::int32_t frame) override;
    void _gotoAndPlay(std::int32_t frame) override;
    void _gotoAndStop(std::int32_t frame) override;
    void _setLoops(std::vector<Loop> loopDefinition) override;
    void _gotoInLoop(std::int32_t loopIndex, bool skipCurrentLoop = false) override;
    void _skipLoopsToIndex(std::int32_t loopIndex) override;
    // One step.
    void _update() override;

    // A plain sheet is in no layer.
    std::int32_t _layerIndex() const override { return 0; }
    GSpriteGstage* _node() override { return nullptr; }

    const UserData& _userData() const { return m_userData; }
    bool paused() const { return m_paused; }
    bool completed() const { return m_completed; }
    std::int32_t position() const { return m_position; }
    std::int32_t currentLoopIndex() const { return m_currentLoopIndex; }

protected:
    void o_setTotalFrames(std::int32_t totalFrames) { m_totalFrames = totalFrames; }
    // The sheet state back to its defaults; the shown frame stays.
    void o_resetSheet();

private:
    void o_setCallBackOnEnd(std::function<void()> callBack, UserData userData);
    void o_stepFrames();
    void o_stepLoops();
    void o_enterLoop(std::int32_t loopIndex);
    const Loop& o_loop(std::int32_t loopIndex) const;
    void o_callEnd();

    std::int32_t m_totalFrames;
    bool m_paused = false;
    std::int32_t m_repeatsLeft = 0;
    bool m_completed = false;
    std::int32_t m_position = 0;
    std::vector<Loop> m_loopDefinition;  // empty: none
    std::int32_t m_currentLoopIndex = 0;
    std::int32_t m_loopStart = 0;
    std::int32_t m_loopEnd = 0;
    std::int32_t m_loopRunsLeft = 0;
    std::int32_t m_nextLoopIndex = -1;
    std::int32_t m_skipCount = 0;
    std::int32_t m_pendingLoop = -1;
    UserData m_userData;
    std::function<void()> m_callBackOnLastFrame;
    std::function<void()> m_callBackChangeLoop;
    std::int32_t m_shownFrame = 0;
    std::uint32_t m_resets = 0;  // counts o_resetSheet, to tell a reset inside a callback
};

}  // namespace morvi::gstage
