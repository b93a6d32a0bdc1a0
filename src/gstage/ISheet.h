/*
 * Adds playback control by frame and by loop to the layer-node contract, so that one object can be
 * both placed in a layer and driven.
 */
#pragma once
// A frame animation that goes into an in-game layer.

#include <cstdint>
#include <vector>

#include "gstage/ILayerNode.h"
#include "gstage/Loop.h"

namespace morvi::gstage {

class ISheet : public ILayerNode {
public:
    virtual void _gotoAndPlay(std::int32_t frame) = 0;
    virtual void _gotoAndStop(std::int32_t frame) = 0;
    virtual std::int32_t _lengthFrame() const = 0;
    // The default for skipCurrentLoop comes from the static type of the call, so an override
    // should repeat the same default.
    virtual void _gotoInLoop(std::int32_t loopIndex, bool skipCurrentLoop = false) = 0;
    virtual void _skipLoopsToIndex(std::int32_t loopIndex) = 0;
    // Empty: no loop definitions.
    virtual void _setLoops(std::vector<Loop> loopDefinition) = 0;
    virtual void _repeat(std::int32_t times) = 0;
    virtual void _stop() = 0;
    virtual void _play() = 0;
    virtual std::int32_t _getCurrentFrame() const = 0;
    virtual void _systemGoToFrameIndex(std::int32_t frame) = 0;
};

}  // namespace morvi::gstage
