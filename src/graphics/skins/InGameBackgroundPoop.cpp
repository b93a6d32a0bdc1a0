#include "graphics/skins/InGameBackgroundPoop.h"
