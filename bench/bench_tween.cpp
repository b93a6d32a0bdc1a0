// Cost of one manager update per running tween: endless there-and-back
// position and alpha tweens on plain targets, as a busy level's flares and
// pulses would be.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "foundation/GTween.h"
#include "foundation/GTweenManager.h"
#include "foundation/ITransform.h"

namespace {

using morvi::foundation::GTween;
using morvi::foundation::GTweenManager;
using morvi::foundation::GTweenRef;
using morvi::foundation::ITransform;

class PlainTarget : public ITransform {
public:
    double x() const override { return m_x; }
    void x(double v) override { m_x = v; }
    double y() const override { return m_y; }
    void y(double v) override { m_y = v; }
    double alpha() const override { return m_alpha; }
    void alpha(double v) override { m_alpha = v; }
    double scaleX() const override { return m_scaleX; }
    void scaleX(double v) override { m_scaleX = v; }
    double scaleY() const override { return m_scaleY; }
    void scaleY(double v) override { m_scaleY = v; }
    double rotation() const override { return m_rotation; }
    void rotation(double v) override { m_rotation = v; }
    double customTime() const override { return 0; }
    void customTime(double) override {}

private:
    double m_x = 0, m_y = 0, m_alpha = 1, m_scaleX = 1, m_scaleY = 1, m_rotation = 0;
};

void BM_TweenManagerUpdate(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<PlainTarget> targets(count);
    GTweenManager manager;
    for (std::size_t i = 0; i < count; ++i) {
        // Staggered lengths so cycles do not all end on the same update.
        const auto duration = static_cast<std::int32_t>(20 + i % 23);
        GTweenRef tw = manager._getGTween(&targets[i], duration, false, GTween::REPEAT_REVERSE, 2147483647);
        tw->_activatedXY(static_cast<double>(i % 640), static_cast<double>(i % 360));
        tw->_activatedAlpha(0);
        tw->_ease = static_cast<std::int32_t>(i % 3);
    }
    for (int i = 0; i < 100; ++i) manager._update();  // warm

    for (auto _ : state) {
        manager._update();
        benchmark::ClobberMemory();
    }
    state.counters["tweens"] = static_cast<double>(count);
    // Seconds per tween, shown with an SI prefix (n = nanoseconds).
    state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TweenManagerUpdate)->Arg(1000)->Arg(10000);

}  // namespace
