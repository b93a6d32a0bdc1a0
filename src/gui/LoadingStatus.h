#pragma once
// A dark panel with a spinning circle and a message line under it.

#include <cstdint>
#include <memory>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gui/ShapeClassic.h"

namespace morvi::gui {

class LoadingStatus {
public:
    LoadingStatus(std::int32_t width, std::int32_t height, double alphaBacground = 0.8);
    virtual ~LoadingStatus();
    LoadingStatus(const LoadingStatus&) = delete;
    LoadingStatus& operator=(const LoadingStatus&) = delete;

    gstage::GSpriteElementary* _getGraphics() const { return m_root; }
    // Owners bind it to a text key and restyle it.
    fonts::MTextField* _getMessage() const { return m_message; }
    // Once per frame of the owner: the circle turns.
    virtual void _update();
    void _circleLoadingVisible(bool visible);
    // Moves the message and the circle down by shiftY.
    void _shiftYLoadingAndMessage(double shiftY);

    gstage::GSpriteElementary* m_loadingCircle;

protected:
    gstage::GSpriteElementary* m_root;
    std::unique_ptr<ShapeClassic> m_background;
    fonts::MTextField* m_message;
};

}  // namespace morvi::gui
