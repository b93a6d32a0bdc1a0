#pragma once
// Finds a names class by its qualified name ("config::BitmapkontextNames":
// package, "::", prefix, context base name, "Names") and writes or reads its
// fields by name. A class that is not registered leaves the wrapper empty,
// and an empty wrapper or a name without a field changes nothing.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace morvi::config {

class NamesClassWrapper {
public:
    using Fields = std::map<std::string_view, std::int32_t*>;

    NamesClassWrapper(const std::string& packageName, const std::string& classPrefix, const std::string& atlasName);

    void _setIndex(const std::string& texture, std::int32_t index);
    // -1 for a name without a field.
    std::int32_t _getIndex(const std::string& texture) const;

    const std::string& qualifiedName() const { return m_qualifiedName; }
    // Null when no class is registered under the qualified name.
    const Fields* fields() const { return m_fields; }

    // The names classes of the game by qualified name; null for any other name.
    static const Fields* registered(std::string_view qualifiedName);

private:
    std::string m_qualifiedName;
    const Fields* m_fields;
};

}  // namespace morvi::config
