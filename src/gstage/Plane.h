#pragma once
// One picture drawn as two triangles from the node's position (its top-left
// corner) to the texture's untrimmed size, whose top edge sways from side to
// side: each time it is drawn the phase moves on by _speed and the three
// top corners shift by sin(phase) × _strong. The bottom edge never moves.
// Seaweed of the backgrounds and the bosses' scenery; pooled.

#include <functional>
#include <memory>
#include <vector>

#include "gstage/IPoolObject.h"
#include "platform/render/Node.h"
#include "platform/render/Texture.h"

namespace morvi::gstage {

class Plane : public platform::Node, public IPoolObject {
public:
    static constexpr double DEFAULT_STRONG = 20;
    static constexpr double DEFAULT_SPEED = 0.04;

    // The phase starts at random() × 3.14, random() uniform in [0, 1).
    explicit Plane(const std::function<double()>& random);
    ~Plane() override;

    // None draws nothing. A texture gives the two triangles over its
    // original size in whole design pixels, at rest.
    void _setTexture(std::shared_ptr<platform::Texture> gTexture);
    const std::shared_ptr<platform::Texture>& _getGTexture() const { return m_texture; }

    // The current sideways shift of the top edge.
    double swayOffset() const { return m_swayOffset; }

    // Back to the state of a plane fresh from its pool; the phase goes on
    // from where it was.
    void _clean() override;

    double _strong = DEFAULT_STRONG;  // design pixels
    double _speed = DEFAULT_SPEED;    // radians per drawing
    double _iterator = 0;             // phase, radians

private:
    void o_sway();

    std::shared_ptr<platform::Texture> m_texture;
    double m_swayOffset = 0;
    std::vector<double> m_restingVertices;
};

}  // namespace morvi::gstage
