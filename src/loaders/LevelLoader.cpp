/*
 * Supplies the base _load with an empty body that derived loaders override.
 */
#include "loaders/LevelLoader.h"

namespace morvi::loaders {

void LevelLoader::_load(std::int32_t) {}

}  // namespace morvi::loaders
