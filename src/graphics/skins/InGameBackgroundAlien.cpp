#include "graphics/skins/InGameBackgroundAlien.h"
