/*
 * Lends planes from a stack pool whose factory keeps the random source, since growth can build
 * planes long after construction.
 */
#include "gui/PoolPlane.h"

#include "platform/data/IllegalOperationError.h"

namespace morvi::gui {

namespace {

// Checks the source before the pool is built, so an empty function raises a clear error here
// instead of failing when a plane first calls it.
std::function<double()> required(std::function<double()> random) {
    if (!random) throw platform::IllegalOperationError("planes need a random source");
    return random;
}

}  // namespace

PoolPlane::PoolPlane(std::int32_t size, std::int32_t growthStep, std::function<double()> random)
    : StackPool<gstage::Plane>(size, growthStep, [random = required(std::move(random))] {
          return std::make_unique<gstage::Plane>(random);
      }) {}

gstage::Plane* PoolPlane::_getObject(std::shared_ptr<platform::Texture> texture) {
    gstage::Plane* plane = take();
    plane->_setTexture(std::move(texture));
    return plane;
}

void PoolPlane::_setObjectToPool(gstage::Plane* object) {
    if (!object) return;
    // A returned plane must not remain a child of its old parent.
    if (object->parent()) object->parent()->removeChild(*object);
    giveBack(object);
}

}  // namespace morvi::gui
