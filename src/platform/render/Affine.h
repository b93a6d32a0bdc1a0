#pragma once
// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
// Screen axes: x right, y down, so a positive rotation turns clockwise.

#include <cmath>

namespace morvi::platform {

struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale, then rotate (radians), then move.
    static Affine fromParts(double x, double y, double scaleX, double scaleY, double rotation) {
        if (rotation == 0) return Affine{scaleX, 0, 0, scaleY, x, y};
        const double cs = std::cos(rotation), sn = std::sin(rotation);
        return Affine{cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }

    // This after `inner`: (this * inner)(p) = this(inner(p)).
    Affine operator*(const Affine& inner) const {
        return Affine{a * inner.a + c * inner.b,  b * inner.a + d * inner.b,
                      a * inner.c + c * inner.d,  b * inner.c + d * inner.d,
                      a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    double applyX(double x, double y) const { return a * x + c * y + tx; }
    double applyY(double x, double y) const { return b * x + d * y + ty; }

    // false for a transform that flattens (a zero scale somewhere): it has no inverse.
    bool invert(Affine& out) const {
        const double det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) return false;
        const double id = 1.0 / det;
        out = Affine{d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
        return true;
    }
};

}  // namespace morvi::platform
