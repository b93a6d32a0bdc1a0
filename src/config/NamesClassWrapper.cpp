/*
 * Resolves a names class once, at construction, to a table of field pointers and then reads and
 * writes ids through it. The fields are static, so two wrappers for the same class see each
 * other's writes.
 */
#include "config/NamesClassWrapper.h"

#include <utility>

#include "config/AnimationkontextNames.h"
#include "config/BitmapkontextNames.h"

namespace morvi::config {

const NamesClassWrapper::Fields* NamesClassWrapper::registered(std::string_view qualifiedName) {
    // Named here, so that both classes are linked wherever the atlases are loaded.
    static const std::pair<std::string_view, const Fields*> classes[] = {
        {"config::BitmapkontextNames", &BitmapkontextNames::_fields()},
        {"config::AnimationkontextNames", &AnimationkontextNames::_fields()},
    };
    for (const auto& [name, fields] : classes)
        if (name == qualifiedName) return fields;
    return nullptr;
}

// Package "config", prefix "Animation" and atlas "kontext" join to
// "config::AnimationkontextNames". The name is declared before m_fields in the class, so it is
// complete when registered compares it.
NamesClassWrapper::NamesClassWrapper(const std::string& packageName, const std::string& classPrefix,
                                     const std::string& atlasName)
    : m_qualifiedName(packageName + "::" + classPrefix + atlasName + "Names"),
      m_fields(registered(m_qualifiedName)) {}

void NamesClassWrapper::_setIndex(const std::string& texture, std::int32_t index) {
    if (!m_fields) return;
    auto it = m_fields->find(texture);
    if (it != m_fields->end()) *it->second = index;
}

std::int32_t NamesClassWrapper::_getIndex(const std::string& texture) const {
    if (!m_fields) return -1;
    auto it = m_fields->find(texture);
    return it == m_fields->end() ? -1 : *it->second;
}

}  // namespace morvi::config
