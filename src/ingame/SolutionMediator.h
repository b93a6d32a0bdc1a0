/*
 * A marker in use is held by raw pointer in the queue or in the shown list, while the pool owns it
 * throughout. Callers add steps, drive _update regularly and hide steps singly or all at once.
 */
#pragma once
// Shows the markers of the revealed steps on the in-game stage, one every
// 11 updates, and takes them away again.

#include <cstdint>
#include <deque>
#include <vector>

#include "gstage/IGstageII.h"
#include "ingame/PoolSolution.h"

namespace morvi::ingame {

class SolutionMediator {
public:
    static constexpr std::int32_t DELAY = 10;

    // The stage must outlive this object, whose destructor takes markers off it.
    explicit SolutionMediator(gstage::IGstageII& stage);
    ~SolutionMediator();
    SolutionMediator(const SolutionMediator&) = delete;
    SolutionMediator& operator=(const SolutionMediator&) = delete;

    void _addSolution(std::int32_t xGrid, std::int32_t yGrid, std::int32_t position, std::int32_t positionOnGrid);
    void _update();
    void _hideSolution(std::int32_t x, std::int32_t y, std::int32_t position);
    void _refreshView(std::int32_t x, std::int32_t y, std::int32_t position);
    void _hideAll();

    const std::vector<SolutionItem*>& _getShown() const { return m_shown; }
    std::size_t _queued() const { return m_queue.size(); }

private:
    gstage::IGstageII& m_stage;
    // Ten markers at first, then one more whenever none is ready.
    PoolSolution m_pool{10, 1};
    std::deque<SolutionItem*> m_queue;
    std::vector<SolutionItem*> m_shown;
    // Falls below zero while idle; a negative count means a marker may appear.
    std::int32_t m_countdown = 0;
};

}  // namespace morvi::ingame
