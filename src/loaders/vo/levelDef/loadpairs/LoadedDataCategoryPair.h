#pragma once
// One category of the level sources' index: where its file lies and its id.

#include <string>

namespace morvi::loaders {

class LoadedDataCategoryPair {
public:
    std::string _url;
    std::string _categoryID;
};

}  // namespace morvi::loaders
