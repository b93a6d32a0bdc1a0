#pragma once
// What a tween can move: seven real properties, each read by `name()` and
// written by `name(value)`. A tween reads them when a channel is enabled and
// writes them while it advances; it calls nothing else on its target.
// Targets without a use for customTime return 0 for it and ignore writes.

namespace morvi::foundation {

class ITransform {
public:
    virtual ~ITransform() = default;

    virtual double x() const = 0;
    virtual void x(double value) = 0;
    virtual double y() const = 0;
    virtual void y(double value) = 0;
    virtual double alpha() const = 0;
    virtual void alpha(double value) = 0;
    virtual double scaleX() const = 0;
    virtual void scaleX(double value) = 0;
    virtual double scaleY() const = 0;
    virtual void scaleY(double value) = 0;
    virtual double rotation() const = 0;
    virtual void rotation(double value) = 0;
    virtual double customTime() const = 0;
    virtual void customTime(double value) = 0;
};

}  // namespace morvi::foundation
