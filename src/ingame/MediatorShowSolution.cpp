/*
 * Turns a level's bestWay text into steps and keeps three things in line with them: the stored
 * count of revealed steps, the markers on the grid and the number of taps made. _setLevel must
 * come first, since the other methods index into the steps it parses. _showSolution reveals one
 * more step per call, while o_onTap, driven by the engine's signal, checks each tap against the
 * way. _update has to keep running, because the spotlight's fade waits on a timer that advances
 * there.
 */
#include "ingame/MediatorShowSolution.h"

#include <algorithm>
#include <charconv>

#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "ingame/InGameGUI.h"

namespace morvi::ingame {

using foundation::Constants;

namespace {

// The result has at least one part: an empty text gives one empty part, and a separator at the end
// adds another.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// An empty, missing or non-numeric part reads as 0.
std::int32_t number(const std::vector<std::string>& parts, std::size_t index) {
    if (index >= parts.size()) return 0;
    std::int32_t value = 0;
    const std::string& part = parts[index];
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The number must fill the whole part, so "3a" and " 3" read as 0, as does a value too large
    // for 32 bits.
    return error == std::errc() && end == part.data() + part.size() ? value : 0;
}

}  // namespace

// "3,4;5,2" becomes the steps (3, 4) and (5, 2). The raw text stays with each step because
// o_addMarker uses it as the key of the cell.
std::vector<MediatorShowSolution::Step> MediatorShowSolution::_parseBestWay(const std::string& bestWay) {
    std::vector<Step> steps;
    for (const std::string& text : split(bestWay, ';')) {
        const auto parts = split(text, ',');
        steps.push_back({number(parts, 0), number(parts, 1), text});
    }
    return steps;
}

MediatorShowSolution::MediatorShowSolution(engine::GameEngine& engine, InGameGUI* hud,
                                           gui::TutorialViewPortManager* spotlight, gstage::IGstageII& stage,
                                           ProfileSource profile)
    : m_engine(engine), m_hud(hud), m_spotlight(spotlight), m_profile(std::move(profile)), m_markers(stage) {
    m_tapSlot = m_engine.SIGNAL_CLICK_ON_ENTITY_AFTER_REMOVE.connect([this](const engine::SettingsPtr& r) { o_onTap(r); });
}

// The profile is asked for anew on each call, and the map is read only when there is none. The
// clamp guards the indexing elsewhere: a stored 5 on a way of 3 steps counts as 3.
std::int32_t MediatorShowSolution::_getRevealed() const {
    std::int32_t stored = 0;
    if (playerProfile::PlayerProfile* profile = m_profile ? m_profile() : nullptr) {
        stored = profile->_getLevelSolutionCounter(m_levelId);
    } else if (auto it = m_revealedWithoutProfile.find(m_levelId); it != m_revealedWithoutProfile.end()) {
        stored = it->second;
    }
    return std::clamp(stored, 0, static_cast<std::int32_t>(m_steps.size()));
}

void MediatorShowSolution::o_setRevealed(std::int32_t count) {
    if (playerProfile::PlayerProfile* profile = m_profile ? m_profile() : nullptr)
        profile->_setLevelSolutionCounter(m_levelId, count);
    else
        m_revealedWithoutProfile[m_levelId] = count;
}

void MediatorShowSolution::_setLevel(const pugi::xml_node& level, const std::string& levelId) {
    // The old level's spotlight, markers and counts go before the id and steps change. Both must
    // be in place before _getRevealed, which looks up by the id and clamps to the number of steps.
    _hideSolution();
    m_markers._hideAll();
    m_levelId = levelId;
    m_steps = _parseBestWay(level.attribute("bestWay").as_string(""));
    const std::int32_t revealed = _getRevealed();
    for (std::int32_t i = 1; i <= revealed; ++i) o_addMarker(i);
    if (m_hud) m_hud->_solutionSetCounter(revealed, static_cast<std::int32_t>(m_steps.size()));
}

void MediatorShowSolution::o_addMarker(std::int32_t step) {
    const Step& s = m_steps[static_cast<std::size_t>(step - 1)];
    // Step numbers start at 1. If steps 1 and 4 share a cell, the first gets corner 1 and the
    // second corner 2, so that their markers can be told apart.
    const std::int32_t corner = ++m_markersPerCell[s.text];
    m_markers._addSolution(s.x, s.y, step, corner);
}

bool MediatorShowSolution::_isSolutionCompleted() const {
    return !m_steps.empty() && _getRevealed() >= static_cast<std::int32_t>(m_steps.size());
}

void MediatorShowSolution::_showSolution() {
    const std::int32_t revealed = _getRevealed();
    const auto total = static_cast<std::int32_t>(m_steps.size());
    if (revealed >= total) {
        // True means there was nothing left to reveal. Revealing the last step still dispatches
        // false; with 3 steps, the fourth call is the one that dispatches true.
        SIGNAL_SOLUTION_COMPLETED.dispatch(true);
        return;
    }
    // With 2 steps revealed this adds marker 3 and lights m_steps[2], because markers count from 1
    // and the list from 0.
    o_addMarker(revealed + 1);
    o_spotlightOn(m_steps[static_cast<std::size_t>(revealed)]);
    o_setRevealed(revealed + 1);
    if (m_hud) m_hud->_solutionSetCounter(revealed + 1, total);
    SIGNAL_SOLUTION_COMPLETED.dispatch(false);
}

void MediatorShowSolution::o_spotlightOn(const Step& step) {
    if (!m_spotlight) return;
    const double zoom = foundation::ScreenMetrics::_cameraZoom();
    m_spotlight->_setViewPort(400 * zoom, 400 * zoom);
    m_spotlight->_setViewPort(107, 107, 20);
    m_spotlight->_setPosition(Constants::_getPixelX(step.x), Constants::_getPixelY(step.y));
    m_spotlight->_setStartAlpha(0.2);
    m_spotlight->_setEndAlpha(0.6);
    m_spotlight->_activate(true);
    m_spotlight->_disableButtonArea(false);
    m_spotlightUp = true;
    // An earlier reveal may still be waiting to fade. Its slot and timer are dropped, or they
    // would end this new spotlight too soon.
    m_alphaSlot.disconnect();
    m_timeOut._clear();
    m_timeOut._addTimeOut(FADE_DELAY, [this] {
        // The slot is connected only once the end alpha is 0, so the end of the fade-in is not
        // taken for the end of the spotlight.
        m_spotlight->_setEndAlpha(0);
        m_alphaSlot = m_spotlight->SIGNAL_ALPHA_COMPLETED.connect([this] { o_endSpotlight(); });
    });
}

void MediatorShowSolution::o_endSpotlight() {
    m_alphaSlot.disconnect();
    m_spotlightUp = false;
    m_spotlight->_activate(false);
    m_spotlight->_disableButtonArea(true);
    m_engine._activateMouseEvents(true);
}

// The revealed count is left alone, so the next _setLevel can bring the markers back.
void MediatorShowSolution::_hideSolution() {
    m_timeOut._clear();
    m_alphaSlot.disconnect();
    // A reveal's spotlight still up goes too, with its blocker back on: left
    // on, it would cover the grid until some later fade.
    if (m_spotlightUp && m_spotlight) {
        m_spotlight->_activate(false);
        m_spotlight->_disableButtonArea(true);
    }
    m_spotlightUp = false;
    m_markersPerCell.clear();
    m_markers._hideAll();
    m_tapsInLevel = 0;
}

void MediatorShowSolution::_update() {
    m_markers._update();
    m_timeOut._update();
}

void MediatorShowSolution::o_onTap(const engine::SettingsPtr& record) {
    const auto total = static_cast<std::int32_t>(m_steps.size());
    if (_getRevealed() > 0 && total > m_tapsInLevel) {
        // The count of taps so far is the index of the expected step. On the second tap of 3 it is
        // 1: m_steps[1] is compared, marker 2 hidden and marker 3 refreshed. On the last tap 2 + 2
        // exceeds 3, so no marker follows.
        const Step& next = m_steps[static_cast<std::size_t>(m_tapsInLevel)];
        if (record->_xGrid == next.x && record->_yGrid == next.y) {
            m_markers._hideSolution(next.x, next.y, m_tapsInLevel + 1);
            if (m_tapsInLevel + 2 <= total) {
                const Step& after = m_steps[static_cast<std::size_t>(m_tapsInLevel + 1)];
                m_markers._refreshView(after.x, after.y, m_tapsInLevel + 2);
            }
        } else {
            _hideSolution();
        }
    }
    ++m_tapsInLevel;
}

}  // namespace morvi::ingame
