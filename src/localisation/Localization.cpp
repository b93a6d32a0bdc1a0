/*
 * Builds the current table of texts and keeps bound fields worded from it. _initLanguages lays the
 * chosen language over English, and o_refreshLanguages then walks the three binding lists,
 * recomputing each text from the stored keys and handing it to the field. The binding calls use
 * the same lookups for the field's first text, so a field reads alike whether bound before or
 * after a change. Lookups need an earlier _initLanguages and throw without one; o_forgetField
 * takes a field out of the lists when it dies.
 */
#include "localisation/Localization.h"

#include <cctype>
#include <unordered_set>

#include "fonts/MTextFieldManager.h"
#include "localisation/LanguageTable.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::localisation {

namespace {

const std::string ERROR_NOT_INICIALIZED = "nebola z inicizalizovana trieda _initLanguages";
const std::string ERROR_NO_LANGUAGE = "nemozno ziadat jazyk ak nieje inicializovany";
const std::string ERROR_NO_FIELD = "Localization: no text field";

const std::string FONT_LATIN = "walibi-holland";
const std::string FONT_CYRILLIC = "troika";

// The completed levels that open the leaderboard (the leaderboard screen's
// LEVEL_NEEDS_TO_OPEN_LEADER_BOARD): "#TOP_NEED" states it, and the locked
// banner completes that text with the same number.
constexpr std::int32_t LEVEL_NEEDS_TO_OPEN_LEADER_BOARD = 30;

// "{", a decimal number without leading zeros, "}": the number, if below limit.
bool placeholderIndex(std::string_view digits, std::size_t limit, std::size_t& index) {
    // Nine digits at most, so value stays below 1000000000 and cannot overflow even a 32-bit
    // size_t. "0" and "12" pass, "01" and "" do not.
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return false;
    std::size_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    if (value >= limit) return false;
    index = value;
    return true;
}

}  // namespace

void Localization::_initLanguages(const std::optional<std::string>& lngID) {
    if (!lngID) throw platform::IllegalOperationError(ERROR_NO_LANGUAGE);
    // A copy, since the fields and listeners called below could change the caller's optional
    // before the id is stored.
    const std::string id = *lngID;
    // Fetched before any state changes: if the English table fails to parse, the service stays as
    // it was.
    const LanguageTable& base = LanguageTable::_english();
    m_inicialized = true;

    // Emptied first, so rows that only the previous language had do not linger.
    m_localizationDatabase = {};
    base._writeInto(m_localizationDatabase, LEVEL_NEEDS_TO_OPEN_LEADER_BOARD);

    // Stays null for English and for an unknown id: the base rows then stand alone, and for an
    // unknown id the font is left as it was.
    const LanguageTable* block = nullptr;
    if (id == _LNG_ENGLISH) {
        o_setFont(FONT_LATIN);
    } else if (id == _LNG_SLOVAK) {
        o_setFont(FONT_LATIN);
        block = &LanguageTable::_slovak();
    } else if (id == _LNG_CZECH) {
        o_setFont(FONT_LATIN);
        block = &LanguageTable::_czech();
    } else if (id == _LNG_RUSSIAN) {
        o_setFont(FONT_CYRILLIC);
        block = &LanguageTable::_russian();
    }
    if (block) block->_writeInto(m_localizationDatabase, LEVEL_NEEDS_TO_OPEN_LEADER_BOARD);

    // Runs after the table and the font are in place, as it makes the fields redraw.
    o_refreshLanguages();
    // Reached only if no field or listener threw; until then _getCurrentLanguage gives the
    // previous id, or throws on the first run.
    m_currentLanguage = id;
}

std::string Localization::_getLocalization(const std::string& id) {
    o_requireInicialized();
    const auto it = m_localizationDatabase.find(id);
    return it != m_localizationDatabase.end() ? it->second : id;
}

void Localization::_mapAndUpdateBasic(ILocalizedField* text, const std::string& localisationStringID) {
    o_requireField(text);
    m_basicMaping._set(text, localisationStringID);
    // Without this bit o_forgetField would skip the list and leave a pointer to a destroyed field
    // in it.
    text->m_boundKinds |= BOUND_BASIC;
    // Throws before the first _initLanguages, but the binding is already recorded, so that call
    // then words the field.
    text->_setText(_getLocalization(localisationStringID));
}

void Localization::_mapAndUpdateAdvanced(ILocalizedField* text, std::vector<std::string> parts) {
    o_requireField(text);
    m_advancedMaping._set(text, parts);
    text->m_boundKinds |= BOUND_ADVANCED;
    text->_setText(o_getAdvancedLocalization(parts));
}

void Localization::_mapAndUpdateAdvancedSubstitue(ILocalizedField* text, const std::string& localisationStringID,
                                                  std::vector<std::string> arguments) {
    o_requireField(text);
    // The key goes to the front, the layout that o_getAdvancedLocalizationSubstitute expects when
    // a refresh hands the entry back.
    arguments.insert(arguments.begin(), localisationStringID);
    m_basicMapingSubstitute._set(text, arguments);
    text->m_boundKinds |= BOUND_SUBSTITUTE;
    text->_setText(o_getAdvancedLocalizationSubstitute(arguments));
}

std::string Localization::_getLocalizationSubstitue(const std::string& localisationStringID,
                                                    const std::vector<std::string>& arguments) {
    return o_substitute(_getLocalization(localisationStringID), arguments, 0);
}

void Localization::o_refreshLanguages() {
    // By index: a field's _setText may bind further fields, which then join
    // the walk, or destroy fields, whose slots the walk then skips.
    {
        const FieldBindings<std::string>::Walk walk(m_basicMaping);
        for (std::size_t i = 0; i < m_basicMaping._size(); ++i) {
            if (!m_basicMaping._field(i)) continue;
            // Made before the call as a string of its own: _setText may bind fields and so move
            // the list's entries.
            const std::string shown = _getLocalization(m_basicMaping._entry(i));
            m_basicMaping._field(i)->_setText(shown);
        }
    }
    {
        const FieldBindings<std::vector<std::string>>::Walk walk(m_advancedMaping);
        for (std::size_t i = 0; i < m_advancedMaping._size(); ++i) {
            if (!m_advancedMaping._field(i)) continue;
            const std::string shown = o_getAdvancedLocalization(m_advancedMaping._entry(i));
            m_advancedMaping._field(i)->_setText(shown);
        }
    }
    {
        const FieldBindings<std::vector<std::string>>::Walk walk(m_basicMapingSubstitute);
        for (std::size_t i = 0; i < m_basicMapingSubstitute._size(); ++i) {
            if (!m_basicMapingSubstitute._field(i)) continue;
            const std::string shown = o_getAdvancedLocalizationSubstitute(m_basicMapingSubstitute._entry(i));
            m_basicMapingSubstitute._field(i)->_setText(shown);
        }
    }
    SIGNAL_REFRESH_LOCALIZACTION.dispatch();
}

void Localization::_disposeAllMapTextures() {
    // A field bound in several ways is in several lists; the set makes it give up its texture
    // once.
    std::unordered_set<ILocalizedField*> done;
    const auto dispose = [&done](ILocalizedField* field) {
        if (field && done.insert(field).second) field->_disposeTexture();
    };
    const FieldBindings<std::string>::Walk basic(m_basicMaping);
    const FieldBindings<std::vector<std::string>>::Walk advanced(m_advancedMaping);
    const FieldBindings<std::vector<std::string>>::Walk substitute(m_basicMapingSubstitute);
    for (std::size_t i = 0; i < m_basicMaping._size(); ++i) dispose(m_basicMaping._field(i));
    for (std::size_t i = 0; i < m_advancedMaping._size(); ++i) dispose(m_advancedMaping._field(i));
    for (std::size_t i = 0; i < m_basicMapingSubstitute._size(); ++i) dispose(m_basicMapingSubstitute._field(i));
}

std::string Localization::_getLanguages(const std::optional<std::string>& systemCapabilities) {
    std::string code = systemCapabilities.value_or(std::string());
    // The cast matters: tolower on a negative char is undefined.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto has = [&code](const char* part) { return code.find(part) != std::string::npos; };
    // The parts are sought anywhere in the code and in this order: "en-SK" gives English, "sk-SK"
    // Slovak, and "de-DE" falls through to English.
    if (has("en")) return _LNG_ENGLISH;
    if (has("sk")) return _LNG_SLOVAK;
    if (has("cs")) return _LNG_CZECH;
    if (has("ru")) return _LNG_RUSSIAN;
    return _LNG_ENGLISH;
}

std::string Localization::_getLanguages(const platform::DeviceInfo& device) {
    if (device.languages.empty()) return _getLanguages(std::nullopt);
    return _getLanguages(device.languages.front());
}

std::string Localization::_getCurrentLanguage() {
    if (!m_currentLanguage) throw platform::IllegalOperationError(ERROR_NO_LANGUAGE);
    return *m_currentLanguage;
}

std::string Localization::o_getAdvancedLocalization(const std::vector<std::string>& parts) {
    o_requireInicialized();
    std::string text;
    // Example: {"#SHOP_NEW", ": ", "5"} gives the text of #SHOP_NEW followed by ": 5"; an empty
    // part adds nothing.
    for (const std::string& part : parts) text += !part.empty() && part[0] == '#' ? _getLocalization(part) : part;
    return text;
}

std::string Localization::o_getAdvancedLocalizationSubstitute(const std::vector<std::string>& keyAndArguments) {
    return o_substitute(_getLocalization(keyAndArguments.front()), keyAndArguments, 1);
}

// One pass, so an argument's own text is never taken for a placeholder.
std::string Localization::o_substitute(const std::string& text, const std::vector<std::string>& arguments,
                                       std::size_t first) {
    // first must not exceed the size, or the unsigned difference wraps; callers pass 0, or 1 with
    // the key in front.
    const std::size_t count = arguments.size() - first;
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            const std::size_t close = text.find('}', i + 1);
            std::size_t index = 0;
            // With first 1 and {"#K", "3", "5"}, "{0}/{1}" becomes "3/5", while "{2}" stays as
            // written.
            if (close != std::string::npos &&
                placeholderIndex(std::string_view(text).substr(i + 1, close - i - 1), count, index)) {
                result += arguments[first + index];
                i = close + 1;
                continue;
            }
        }
        // Anything that is not a placeholder moves on by one character, so "{{0}" keeps its first
        // brace and still fills the second.
        result += text[i++];
    }
    return result;
}

void Localization::o_requireInicialized() {
    if (!m_inicialized) throw platform::IllegalOperationError(ERROR_NOT_INICIALIZED);
}

void Localization::o_requireField(const ILocalizedField* text) {
    if (!text) throw platform::IllegalOperationError(ERROR_NO_FIELD);
}

void Localization::o_forgetField(ILocalizedField* text) {
    if (text->m_boundKinds & BOUND_BASIC) m_basicMaping._drop(text);
    if (text->m_boundKinds & BOUND_ADVANCED) m_advancedMaping._drop(text);
    if (text->m_boundKinds & BOUND_SUBSTITUTE) m_basicMapingSubstitute._drop(text);
    text->m_boundKinds = 0;
}

void Localization::o_setFont(const std::string& font) {
    // Any of the four languages switches back from the device's fonts to the one named here.
    _SYSTEM_FONT_REQUIRED = false;
    fonts::MTextFieldManager::CURRENT_FONT = font;
    fonts::MTextFieldManager::OFFSET_FONT_SIZE = 1;
}

}  // namespace morvi::localisation
