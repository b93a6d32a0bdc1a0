#pragma once
// The thermometer at the right edge of the level that fills with the running
// score: three star lines mark the scores of one, two and three stars, and
// the gold fish at the top is won when the score reaches the last mark.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "gstage/GSpriteElementary.h"
#include "ingame/ComboStar.h"

namespace morvi::ingame {

class ComboMeter {
public:
    static constexpr std::int32_t COMBO_1 = 0;
    static constexpr std::int32_t COMBO_2 = 1;
    static constexpr std::int32_t COMBO_3 = 2;
    static constexpr std::int32_t COMBO_4 = 3;
    static constexpr std::int32_t COMBOMETER_GAIN_GOLD_FISH = 14;

    // The clock decides when a highlight ends (milliseconds).
    explicit ComboMeter(std::function<std::int64_t()> timer);
    ~ComboMeter();
    ComboMeter(const ComboMeter&) = delete;
    ComboMeter& operator=(const ComboMeter&) = delete;

    void _setSettings(double star1, double star2, double star3, double goldFish);
    void _progress(double score);
    void _update();
    void _showHighlight(std::int64_t milliseconds);
    void _comboStart() {}
    void _comboEnd() {}
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }

    bool _isCompleted() const { return m_completed; }
    double _getGoal() const { return m_goal; }
    double _getShownFill() const { return m_shownFill; }
    ComboStar& _getStar(std::size_t index) { return *m_stars.at(index); }
    gstage::GSpriteElementary* _getFill() const { return m_fill; }
    gstage::GSpriteElementary* _getGoldFish() const { return m_goldFish; }
    gstage::GSpriteElementary* _getFlare() const { return m_flare; }
    gstage::GSpriteElementary* _getTopGlow() const { return m_topGlow; }
    gstage::GSpriteElementary* _getBottom() const { return m_bottom; }

private:
    void o_drawFill(double progress);
    void o_setRootColor(double value);

    std::function<std::int64_t()> m_timer;
    gstage::GSpriteElementary* m_root;
    gstage::GSpriteElementary* m_fill;
    gstage::GSpriteElementary* m_top;
    gstage::GSpriteElementary* m_middle;
    gstage::GSpriteElementary* m_bottom;
    gstage::GSpriteElementary* m_flare;
    gstage::GSpriteElementary* m_goldFish;
    std::array<std::unique_ptr<ComboStar>, 3> m_stars;
    gstage::GSpriteElementary* m_topGlow;

    double m_goldFishMark = 1;
    double m_middleHeight = 0;
    double m_goal = 0;
    double m_shownFill = 0;
    double m_totalHeight = 0;
    bool m_completed = false;
    bool m_highlight = false;
    std::int64_t m_highlightEnd = 0;
    double m_highlightPhase = 0;
};

}  // namespace morvi::ingame
