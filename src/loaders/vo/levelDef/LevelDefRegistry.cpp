#include "loaders/vo/levelDef/LevelDefRegistry.h"

#include "loaders/vo/levelDef/CategoryDef.h"
#include "loaders/vo/levelDef/GroupLevelsDef.h"
#include "loaders/vo/levelDef/LevelDef.h"
#include "loaders/vo/levelDef/WorldDef.h"

namespace morvi::loaders {

const platform::ExternalizableRegistry& LevelDefRegistry::instance() {
    // LevelVO has an alias too but is plain data, never in the database: not registered.
    static const platform::ExternalizableRegistry registry = [] {
        platform::ExternalizableRegistry r;
        r.add<CategoryDef>(std::string(CategoryDef::ALIAS));
        r.add<WorldDef>(std::string(WorldDef::ALIAS));
        r.add<GroupLevelsDef>(std::string(GroupLevelsDef::ALIAS));
        r.add<LevelDef>(std::string(LevelDef::ALIAS));
        return r;
    }();
    return registry;
}

}  // namespace morvi::loaders
