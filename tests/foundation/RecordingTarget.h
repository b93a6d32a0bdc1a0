#pragma once
// A tween target that records every write, so a test can tell "unchanged"
// from "written again", and in which order the channels were written.

#include <string>

#include "foundation/ITransform.h"

namespace morvi::foundation::test {

class RecordingTarget : public ITransform {
public:
    double vx = 0, vy = 0, va = 1, vsx = 1, vsy = 1, vr = 0, vct = 0;
    int writes = 0;
    std::string order;  // one letter per write

    double x() const override { return vx; }
    void x(double v) override { vx = v, note('x'); }
    double y() const override { return vy; }
    void y(double v) override { vy = v, note('y'); }
    double alpha() const override { return va; }
    void alpha(double v) override { va = v, note('a'); }
    double scaleX() const override { return vsx; }
    void scaleX(double v) override { vsx = v, note('X'); }
    double scaleY() const override { return vsy; }
    void scaleY(double v) override { vsy = v, note('Y'); }
    double rotation() const override { return vr; }
    void rotation(double v) override { vr = v, note('r'); }
    double customTime() const override { return vct; }
    void customTime(double v) override { vct = v, note('c'); }

private:
    void note(char c) {
        ++writes;
        order += c;
    }
};

}  // namespace morvi::foundation::test
