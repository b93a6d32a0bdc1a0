#pragma once
// One numbered marker of a revealed solution step, in a corner of its cell
// on the in-game stage above the pieces. It pops in bright and large and
// settles to its plain yellow.

#include <cstdint>

#include "fonts/MTextField.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::ingame {

class SolutionItem : public gstage::GSpriteGstage {
public:
    SolutionItem();
    ~SolutionItem() override;

    // The step number and the corner slot (1 top left, 2 top right, 3 bottom
    // left, 4 bottom right; a later slot shares the last corner).
    void _show(std::int32_t position, std::int32_t positionOnGrid);
    void _refreshView();
    // Markers keep their last number until shown anew.
    void _clean() override {}

    std::int32_t _xGrid = 0;
    std::int32_t _yGrid = 0;
    std::int32_t _position = 0;
    fonts::MTextField* _getText() const { return m_text; }
    std::int32_t _getCorner() const { return m_corner; }

private:
    void o_settle();

    fonts::MTextField* m_text;
    std::int32_t m_corner = 1;
};

}  // namespace morvi::ingame
