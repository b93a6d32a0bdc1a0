#pragma once
// A filter a sprite can be drawn through. The renderer has one: it turns the
// picture grey. Sprites only point at a filter, so one can be shared.

namespace morvi::gstage {

class GFilter {
public:
    enum class Kind { Desaturate };

    explicit GFilter(Kind kind = Kind::Desaturate) : m_kind(kind) {}

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

}  // namespace morvi::gstage
