/*
 * Converts level data between stored AMF3 bytes, an XML document and a LevelVO record. LevelDef
 * uses the bytes-to-document step; the other two conversions mirror each other and must use the
 * same attribute names. Numbers pass through the local parsers, which turn unreadable text into 0
 * or NaN instead of failing.
 */
#include "loaders/vo/levelDef/LevelVO.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/data/Amf3Reader.h"
#include "platform/data/IntCast.h"

namespace morvi::loaders {

namespace {

// The result is a view into the caller's text, which must stay alive while it is used.
std::string_view skipSpace(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' ||
                             text.front() == '\r'))
        text.remove_prefix(1);
    return text;
}

// The leading number of the text, the way the game's integer parse reads it:
// optional sign, then decimal digits; anything else gives 0.
std::int32_t parseInteger(std::string_view text) {
    // Text after the digits is ignored: " -12px" loses its space, then its sign, collects 1 and
    // then 12, and gives -12. "x7" has no leading digit and gives 0.
    text = skipSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Collected as a double because a long run of digits would overflow an integer; the narrowing
    // is left to IntCast at the end.
    double value = 0;
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    // Reached with no digits for empty text and for a lone sign as well.
    if (digits == 0) return 0;
    return platform::IntCast::toInt32(negative ? -value : value);
}

// The leading real of the text; NaN when there is none.
double parseReal(std::string_view text) {
    text = skipSpace(text);
    // std::from_chars accepts a leading minus but not a plus, so the plus is removed by hand.
    // "+1.5x" becomes "1.5x" and gives 1.5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number beyond the range of double, such as "1e999", also sets an error code and so gives
    // NaN.
    return result.ec == std::errc() ? value : std::numeric_limits<double>::quiet_NaN();
}

std::int32_t intAttribute(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? parseInteger(attribute.value()) : 0;
}

// Without a precision, std::to_chars writes the shortest text that reads back as the same double,
// so 0.1 is stored as "0.1". The special values get fixed spellings, which parseReal reads back
// because std::from_chars ignores their case.
std::string realText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

}  // namespace

std::shared_ptr<pugi::xml_document> LevelVO::_getXMLFromByteArray(std::span<const std::uint8_t> bytes,
                                                                  std::string* error) {
    // Returns nullptr so that each failing check can store its reason and leave in one statement.
    // The error text is left untouched on success.
    auto report = [error](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    platform::Amf3Reader reader(bytes);
    const platform::Amf3Value value = reader.readObject();
    // Must come before the kind check, since a value from a failed read says nothing about what
    // was stored.
    if (!reader.ok()) return report("stored bytes do not decode: " + reader.error());
    if (value.kind != platform::Amf3Value::Kind::Xml) return report("stored bytes hold no XML value");
    auto document = std::make_shared<pugi::xml_document>();
    // load_buffer parses a copy of its own, so the document does not depend on value after the
    // return. Naming UTF-8 keeps pugixml from guessing the encoding.
    const pugi::xml_parse_result parsed =
        document->load_buffer(value.xml.data(), value.xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        return report(std::string("level XML does not parse: ") + parsed.description() + " at byte " +
                      std::to_string(parsed.offset));
    }
    if (!document->document_element()) return report("level XML has no element");
    return document;
}

// Expects the "level" element itself, not the document around it, because the attributes are read
// straight from the given node.
LevelVO LevelVO::_getObjectFromXML(const pugi::xml_node& levelXML) {
    LevelVO record;
    record.gridX = intAttribute(levelXML, "gridX");
    record.gridY = intAttribute(levelXML, "gridY");
    record.lifes = intAttribute(levelXML, "lifes");
    record.foundPaths = intAttribute(levelXML, "foundPaths");
    const pugi::xml_attribute coeff = levelXML.attribute("coeff");
    // NaN keeps an absent coefficient apart from a stored 0, which the integer fields cannot do.
    record.coeff = coeff ? parseReal(coeff.value()) : std::numeric_limits<double>::quiet_NaN();
    record.bestWay = levelXML.attribute("bestWay").as_string();
    record.score = levelXML.attribute("score").as_string();
    record.firstPaths = intAttribute(levelXML, "firstPaths");
    for (pugi::xml_node settings : levelXML.children("settings")) {
        // The values fill Grid by position, so their order must follow the order of its fields.
        // Repeated ids are kept as separate entries.
        record.grids.push_back(Grid{intAttribute(settings, "id"), intAttribute(settings, "gridX"),
                                    intAttribute(settings, "gridY"), intAttribute(settings, "lifes")});
    }
    return record;
}

std::shared_ptr<pugi::xml_document> LevelVO::_getXMLFromObject(const LevelVO& record) {
    auto document = std::make_shared<pugi::xml_document>();
    pugi::xml_node level = document->append_child("level");
    level.append_attribute("gridX") = record.gridX;
    level.append_attribute("gridY") = record.gridY;
    level.append_attribute("lifes") = record.lifes;
    level.append_attribute("foundPaths") = record.foundPaths;
    // Goes through realText so that NaN survives: it is written as "NaN" and _getObjectFromXML
    // reads it as NaN again.
    level.append_attribute("coeff") = realText(record.coeff).c_str();
    level.append_attribute("bestWay") = record.bestWay.c_str();
    level.append_attribute("score") = record.score.c_str();
    level.append_attribute("firstPaths") = record.firstPaths;
    for (const Grid& grid : record.grids) {
        pugi::xml_node settings = level.append_child("settings");
        settings.append_attribute("id") = grid.id;
        settings.append_attribute("gridX") = grid.gridX;
        settings.append_attribute("gridY") = grid.gridY;
        settings.append_attribute("lifes") = grid.lifes;
    }
    return document;
}

}  // namespace morvi::loaders
