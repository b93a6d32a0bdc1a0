#pragma once
// The classes a reader may create, by alias. A stream that names any other
// class is refused, so a damaged or hostile file never picks what gets built.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/IExternalizable.h"

namespace morvi::platform {

class ExternalizableRegistry {
public:
    using Factory = std::function<std::shared_ptr<IExternalizable>()>;

    // A second class under the same alias is a programming error.
    void add(std::string alias, Factory factory);
    template <class T>
    void add(std::string alias) {
        add(std::move(alias), [] { return std::make_shared<T>(); });
    }
    bool has(std::string_view alias) const;
    // Null for an alias that is not registered.
    std::shared_ptr<IExternalizable> create(std::string_view alias) const;

    // Knows no class: plain data only.
    static const ExternalizableRegistry& none();

private:
    std::map<std::string, Factory, std::less<>> m_factories;
};

}  // namespace morvi::platform
