/*
 * Gets the version text out of an XML descriptor held as a string literal. getCurrentVersion hands
 * the literal to _readVersion, which removes the namespace declarations, parses the rest with
 * pugixml and reads the root's versionNumber child. The result stays in the static version member,
 * so later calls do not parse again unless that is reset.
 */
#include "app/EmbeddedVersion.h"

#include <cctype>

#include <pugixml.hpp>

namespace morvi::app {

namespace {

// In the runtime's descriptor format; only the version number is read.
constexpr std::string_view kDescriptor = R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>
<application xmlns="http://ns.adobe.com/air/application/4.0">
  <id>com.morvi.game</id>
  <filename>MORVI</filename>
  <name>MORVI</name>
  <versionNumber>1.0</versionNumber>
  <initialWindow>
    <content>MORVI</content>
    <aspectRatio>landscape</aspectRatio>
    <autoOrients>false</autoOrients>
    <fullScreen>true</fullScreen>
    <visible>true</visible>
    <renderMode>direct</renderMode>
    <depthAndStencil>false</depthAndStencil>
  </initialWindow>
  <icon>
    <image16x16>asset/output/16x16.png</image16x16>
    <image29x29>asset/output/29x29.png</image29x29>
    <image32x32>asset/output/32x32.png</image32x32>
    <image36x36>asset/output/36x36.png</image36x36>
    <image40x40>asset/output/40x40.png</image40x40>
    <image48x48>asset/output/48x48.png</image48x48>
    <image50x50>asset/output/50x50.png</image50x50>
    <image57x57>asset/output/57x57.png</image57x57>
    <image58x58>asset/output/58x58.png</image58x58>
    <image72x72>asset/output/72x72.png</image72x72>
    <image76x76>asset/output/76x76.png</image76x76>
    <image96x96>asset/output/96x96.png</image96x96>
    <image100x100>asset/output/100x100.png</image100x100>
    <image114x114>asset/output/114x114.png</image114x114>
    <image120x120>asset/output/120x120.png</image120x120>
    <image128x128>asset/output/128x128.png</image128x128>
    <image144x144>asset/output/144x144.png</image144x144>
    <image152x152>asset/output/152x152.png</image152x152>
    <image512x512>asset/output/512x512.png</image512x512>
  </icon>
  <containsVideo>true</containsVideo>
  <android>
    <manifestAdditions><![CDATA[
      <manifest android:installLocation="auto">
        <uses-sdk android:minSdkVersion="9" android:targetSdkVersion="19"/>
        <uses-permission android:name="android.permission.INTERNET"/>
        <uses-permission android:name="android.permission.ACCESS_NETWORK_STATE"/>
        <uses-permission android:name="android.permission.ACCESS_WIFI_STATE"/>
        <uses-permission android:name="android.permission.READ_PHONE_STATE"/>
        <uses-permission android:name="android.permission.WRITE_EXTERNAL_STORAGE"/>
        <uses-permission android:name="android.permission.DISABLE_KEYGUARD"/>
        <uses-permission android:name="android.permission.RECEIVE_BOOT_COMPLETED"/>
        <uses-permission android:name="android.permission.WAKE_LOCK"/>
      </manifest>
    ]]></manifestAdditions>
  </android>
</application>
)";

// Only the text is folded, so the word must be given in lower case. The length check keeps the
// index in range, and the cast is needed because tolower is undefined for negative char values.
bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
    if (at + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
    return true;
}

// Every run from "xmlns" (any case) up to the closing quote of its value.
std::string withoutNamespaces(std::string_view text) {
    // Copies the text character by character and leaves the declarations out: <application
    // xmlns="u"> becomes <application >. The space before the declaration stays, which XML allows.
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (startsWithNoCase(text, i, "xmlns")) {
            std::size_t quote = text.find_first_of("\"'", i);
            if (quote != std::string_view::npos) {
                // The value ends at the same kind of quote that opened it, so an apostrophe inside
                // double quotes does not end it early.
                const std::size_t close = text.find(text[quote], quote + 1);
                // If either quote is missing, nothing is cut and the characters are copied like
                // any others, so the loop still moves forward.
                if (close != std::string_view::npos) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace

// The view points at a literal, so it stays valid for the whole run.
std::string_view EmbeddedVersion::_descriptor() { return kDescriptor; }

std::string EmbeddedVersion::getCurrentVersion() {
    // An empty result is kept too: the optional then holds an empty text and counts as read.
    if (!version) version = _readVersion(_descriptor());
    return *version;
}

std::string EmbeddedVersion::_readVersion(std::optional<std::string_view> descriptor) {
    // Only a missing descriptor gives this default. One that is present but does not parse gives
    // the empty text below.
    if (!descriptor) return "default 1.0.0";
    const std::string cleaned = withoutNamespaces(*descriptor);
    pugi::xml_document document;
    if (!document.load_buffer(cleaned.data(), cleaned.size())) return {};
    // In pugixml a missing node is an empty handle that can still be asked for children and text,
    // so no checks are needed for an absent versionNumber. The returned string is a copy, made
    // before the document and its buffer go away.
    return document.document_element().child("versionNumber").text().as_string();
}

}  // namespace morvi::app
