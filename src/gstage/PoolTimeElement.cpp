/*
 * Passes the element factory to the stack pool, which builds all its entries with it.
 */
#include "gstage/PoolTimeElement.h"

namespace morvi::gstage {

PoolTimeElement::PoolTimeElement(ElementKind elementKind, std::int32_t size, std::int32_t sizeAdd)
    : StackPool<TimeOutElement>(size, sizeAdd, std::move(elementKind)) {}

}  // namespace morvi::gstage
