#pragma once
// One day of a sprint in the sprint info dialog: waiting (a dash), running
// (its count and the time left) or completed (its count and a tick).

#include <cstdint>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::achievements {

class DayItem {
public:
    enum class State { Waiting, Running, Completed };

    explicit DayItem(std::int32_t day);
    ~DayItem();
    DayItem(const DayItem&) = delete;
    DayItem& operator=(const DayItem&) = delete;

    void _statusWait();
    void _statusTime(double millisecondsLeft);
    void _statusCompleted();
    void _count(std::int32_t count);
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }

    State _state() const { return m_state; }
    fonts::MTextField* _getLabel() const { return m_label; }
    fonts::MTextField* _getCount() const { return m_countText; }
    fonts::MTextField* _getTime() const { return m_time; }
    bool _dashShown() const { return m_dash->visible(); }
    bool _tickShown() const { return m_tick->visible(); }

private:
    gstage::GSpriteElementary* m_root;
    fonts::MTextField* m_label;
    fonts::MTextField* m_countText;
    fonts::MTextField* m_time;
    fonts::MTextField* m_dash;
    gstage::GSpriteElementary* m_tick;
    State m_state = State::Waiting;
};

}  // namespace morvi::achievements
