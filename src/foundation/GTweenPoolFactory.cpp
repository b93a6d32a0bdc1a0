/*
 * Default-constructs a new tween for each request; the prototype hook does nothing.
 */
#include "foundation/GTweenPoolFactory.h"

namespace morvi::foundation {

void GTweenPoolFactory::_setClassPrototype() {}

std::unique_ptr<GTween> GTweenPoolFactory::_create() { return std::make_unique<GTween>(); }

}  // namespace morvi::foundation
