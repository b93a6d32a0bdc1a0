#include "graphics/skins/InGameBackgroundShape.h"
