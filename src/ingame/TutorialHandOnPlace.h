/*
 * The pop-up keeps the target point apart from the sprites' own coordinates, because each update
 * derives the hand's place from that point.
 */
#pragma once
// A hand that pulses toward a point, with a pulsing tap text beside it.

#include <cstdint>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gui/PopUpAbstract.h"

namespace morvi::ingame {

class TutorialHandOnPlace : public gui::PopUpAbstract {
public:
    TutorialHandOnPlace(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~TutorialHandOnPlace() override;

    // Resets the caption to the default tap text and place, so a caller's own wording or position
    // must be set after this call.
    void _setPosition(double x, double y, double angle, bool showText = true);
    fonts::MTextField* _getTextInfo() const { return m_text; }

    gstage::GSpriteElementary* _getHand() const { return m_hand; }
    // The point as passed to _setPosition, without the hand's offset or swing.
    double _getX() const { return m_x; }
    double _getY() const { return m_y; }

protected:
    void o_update() override;

private:
    gstage::GSpriteElementary* m_hand;
    fonts::MTextField* m_text;
    double m_x = 0;
    double m_y = 0;
    double m_directionX = 0;
    double m_directionY = -1;
    double m_phase = 0;
};

}  // namespace morvi::ingame
