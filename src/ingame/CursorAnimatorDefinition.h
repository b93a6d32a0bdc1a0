#pragma once
// What the placement cursor draws for one super weapon: its icon, an
// optional range circle and the pattern of cells it deploys on.

#include <cstdint>
#include <vector>

namespace morvi::ingame {

class CursorAnimatorDefinition {
public:
    // Above 0 the cursor shows a range picture of diameter 2 × _range.
    double _range = 0;
    std::int32_t _iconId = -1;
    // Rows of cells, read row by row; a value above 0 marks a cell of the
    // pattern and is the opacity of its marker. Anchored on its middle cell.
    std::vector<std::vector<double>> _place;
};

}  // namespace morvi::ingame
