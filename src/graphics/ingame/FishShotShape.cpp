#include "graphics/ingame/FishShotShape.h"
