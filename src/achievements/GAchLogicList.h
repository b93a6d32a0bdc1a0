#pragma once
// The logic sprint: counts each level first won without a restart before it.

#include "achievements/GAchMemoryList.h"

namespace morvi::achievements {

class GAchLogicList : public GAchMemoryList {
public:
    using GAchMemoryList::GAchMemoryList;
    const std::string& _getCategory() const override;

protected:
    bool o_counts(const GAchLevelResult& result) const override;
};

}  // namespace morvi::achievements
