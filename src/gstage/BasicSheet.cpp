/*
 * Keeps the frame list and the sprite in step with the inherited frame counter: setting a frame
 * puts its texture on the sprite, then lets Sheet record the index. Frames must be set before one
 * can be shown.
 */
#include "gstage/BasicSheet.h"

#include <cstdint>
#include <string>

#include "platform/data/IllegalOperationError.h"
#include "platform/data/IntCast.h"

namespace morvi::gstage {

BasicSheet::BasicSheet() : Sheet(0), m_sprite(std::make_unique<GSpriteGstage>()) {}

BasicSheet::~BasicSheet() = default;

void BasicSheet::_setFrames(const FrameList& frameData) {
    m_frames.assign(frameData.begin(), frameData.end());
    o_setTotalFrames(platform::IntCast::toInt32(static_cast<double>(m_frames.size())));
}

void BasicSheet::_systemGoToFrameIndex(std::int32_t frame) {
    // Checked before anything changes, so a bad index leaves both sprite and sheet as they were.
    if (frame < 0 || static_cast<std::size_t>(frame) >= m_frames.size())
        throw platform::IllegalOperationError("sheet has no frame " + std::to_string(frame));
    m_sprite->_setTexture(m_frames[static_cast<std::size_t>(frame)]);
    Sheet::_systemGoToFrameIndex(frame);
}

void BasicSheet::_update() {
    // With _updateEvery at 3, passes 0, 3 and 6 step; 0 stops stepping and must be tested before
    // the modulo.
    const bool step = _updateEvery != 0 && m_passes % _updateEvery == 0;
    m_passes = m_passes == INT32_MAX ? 0 : m_passes + 1;  // wraps instead of overflowing
    if (step) Sheet::_update();
}

void BasicSheet::_clean() {
    m_frames.clear();
    m_sprite->_clean();
    o_resetSheet();
}

}  // namespace morvi::gstage
