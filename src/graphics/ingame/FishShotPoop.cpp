#include "graphics/ingame/FishShotPoop.h"
