// Every text of every language table draws in its language's font without a
// missing glyph (walibi-holland for English, Slovak and Czech; troika for Russian).
// One known gap: every table names Russian in Russian ("Pусский"), which the
// Latin face of the other three languages cannot draw; the language dialog has
// to show that name in troika.

#include <gtest/gtest.h>

#include <string>

#include "../text/TextTestFonts.h"
#include "localisation/LanguageTable.h"
#include "platform/text/TextMarkup.h"
#include "platform/text/Utf8.h"

using morvi::localisation::LanguageTable;
using namespace morvi::platform;

TEST(LanguageTableCoverage, EveryTextDrawsInItsLanguagesFont) {
    TtfTextEngine engine(test::gameFonts());
    struct Case {
        const LanguageTable& table;
        const char* font;
    };
    const Case cases[] = {{LanguageTable::_english(), "walibi-holland"},
                          {LanguageTable::_slovak(), "walibi-holland"},
                          {LanguageTable::_czech(), "walibi-holland"},
                          {LanguageTable::_russian(), "troika"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(engine.fonts().isRegistered(c.font)) << c.font;
        for (const auto& row : c.table._rows()) {
            if (row.key == "#LNG_RUSSIAN" && std::string(c.font) != "troika") continue;
            const std::string text = LanguageTable::_compose(row, 30);
            std::string drawn;
            for (const TextRun& run : TextMarkup::parse(text, test::style(c.font, 24))) drawn += run.text;
            for (bool bold : {false, true}) {
                const std::u32string missing = engine.missingGlyphs(test::style(c.font, 24, bold), drawn);
                std::string shown;
                for (const char32_t cp : missing) Utf8::encode(cp, shown);
                EXPECT_TRUE(missing.empty()) << c.table._name() << " " << row.key << (bold ? " (bold)" : "")
                                             << " misses: " << shown;
            }
        }
    }
}
