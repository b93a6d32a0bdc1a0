/*
 * Maps class aliases to factories; each create call runs the factory registered under that alias.
 */
#include "platform/data/ExternalizableRegistry.h"

#include "platform/data/IllegalOperationError.h"

namespace morvi::platform {

void ExternalizableRegistry::add(std::string alias, Factory factory) {
    if (alias.empty() || !factory) throw IllegalOperationError("class alias without a name or a factory");
    // Checked first because emplace would silently keep the old factory and drop the new one.
    if (has(alias)) throw IllegalOperationError("class alias registered twice: " + alias);
    m_factories.emplace(std::move(alias), std::move(factory));
}

bool ExternalizableRegistry::has(std::string_view alias) const { return m_factories.find(alias) != m_factories.end(); }

std::shared_ptr<IExternalizable> ExternalizableRegistry::create(std::string_view alias) const {
    auto it = m_factories.find(alias);
    return it != m_factories.end() ? it->second() : nullptr;
}

// Built on the first call and kept until the program ends, so a reader may hold the reference.
const ExternalizableRegistry& ExternalizableRegistry::none() {
    static const ExternalizableRegistry empty;
    return empty;
}

}  // namespace morvi::platform
