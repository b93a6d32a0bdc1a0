#include "fonts/MTextFieldManager.h"

namespace morvi::fonts {

std::string MTextFieldManager::CURRENT_FONT = "walibi-holland";
double MTextFieldManager::OFFSET_FONT_SIZE = 1;

}  // namespace morvi::fonts
