#pragma once
// A short notice at the top of the screen, over everything: a new rank on the
// leaderboard, a training completed, coins that fall short. A yellow title
// and a white line on a small panel fade in, stand for three seconds and
// fade out; notices queued meanwhile follow one after another. It takes no
// taps, so the game goes on beneath it. It keeps clear of the coin counter
// and the corner buttons: between them, or below them on a narrow screen.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "fonts/MTextField.h"
#include "gui/PopUpAbstract.h"
#include "gui/Scale9Sprite.h"

namespace morvi::popUp {

class PopUpNotice : public gui::PopUpAbstract {
public:
    static constexpr std::int32_t WIDTH = 560;
    static constexpr std::int32_t HEIGHT = 100;
    static constexpr std::int32_t TOP = 14;
    static constexpr std::int32_t FADE_FRAMES = 8;
    static constexpr std::int32_t SHOWN_FRAMES = 120;
    // The language corner button's left edge, from the screen's right edge.
    static constexpr double LANGUAGE_BUTTON_FROM_RIGHT = 180;

    // Texts as the localisation service composes them: parts that begin with
    // "#" are keys, the others stand as they are. A title given by a key with
    // arguments fills the key's placeholders instead.
    struct Notice {
        std::vector<std::string> title;
        std::vector<std::string> line;
        std::string titleKey;
        std::vector<std::string> titleArguments;
    };

    PopUpNotice(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~PopUpNotice() override;

    // Shown at once when none stands, else after those before it.
    void _queue(Notice notice);
    // Those still waiting, the one on screen not counted.
    std::size_t _getWaiting() const { return m_waiting.size(); }
    // The title field of the notice on screen (composed or filled in).
    fonts::MTextField* _getTitle() const;
    fonts::MTextField* _getLine() const { return m_line; }

protected:
    void o_update() override;

private:
    void o_show(const Notice& notice);
    double o_top(double left) const;

    std::unique_ptr<gui::Scale9Sprite> m_panel;
    // One field per kind of binding: a field bound both ways would end every
    // later refresh with its filled-in text.
    fonts::MTextField* m_title;
    fonts::MTextField* m_titleFilled;
    fonts::MTextField* m_line;
    bool m_filledShown = false;
    std::deque<Notice> m_waiting;
    std::int32_t m_frame = 0;
};

}  // namespace morvi::popUp
