#pragma once
// The logic counter: counts each level first won without a restart before it.

#include "achievements/GAchMemory.h"

namespace morvi::achievements {

class GAchLogic : public GAchMemory {
public:
    using GAchMemory::GAchMemory;
    const std::string& _getCategory() const override;

protected:
    bool o_counts(const GAchLevelResult& result) const override;
};

}  // namespace morvi::achievements
