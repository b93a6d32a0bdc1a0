#include "graphics/mediators/ClickOnFishAnimationRevers.h"
