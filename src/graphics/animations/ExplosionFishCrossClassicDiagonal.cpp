#include "graphics/animations/ExplosionFishCrossClassicDiagonal.h"
