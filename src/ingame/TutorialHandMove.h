#pragma once
// A hand that glides from one point to another, eased out, over and over.

#include <cstdint>

#include "gstage/GSpriteElementary.h"
#include "gui/PopUpAbstract.h"

namespace morvi::ingame {

class TutorialHandMove : public gui::PopUpAbstract {
public:
    TutorialHandMove(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~TutorialHandMove() override;

    void _start(std::int32_t startX, std::int32_t startY, std::int32_t endX, std::int32_t endY);
    gstage::GSpriteElementary* _getHand() const { return m_hand; }

protected:
    void o_update() override;

private:
    gstage::GSpriteElementary* m_hand;
    std::int32_t m_startX = 0, m_startY = 0, m_endX = 0, m_endY = 0;
    std::int32_t m_length = 0;
    std::int32_t m_counter = 0;
};

}  // namespace morvi::ingame
