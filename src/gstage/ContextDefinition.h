#pragma once
// What a texture context file lists: its atlases, in file order.

#include <string>
#include <vector>

namespace morvi::gstage {

class ContextDefinition {
public:
    std::vector<std::string> _atlases;
};

}  // namespace morvi::gstage
