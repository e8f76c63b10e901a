/*
 * Picks a font file in order of preference: environment settings first, then fontconfig's best
 * match, which counts only if it contains a Hangul syllable.
 */
#include "engine/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {

constexpr FcChar32 kHangulGa = 0xAC00;  // '가'

std::string FromSetting(bool bold) {
    const char* value = std::getenv(bold ? "CHANGGO_FONT_BOLD" : "CHANGGO_FONT");
    if (!value || !*value) return "";
    std::error_code ec;
    // The error_code overload keeps a bad path from throwing; it simply counts as unset.
    return std::filesystem::is_regular_file(value, ec) ? value : "";
}

std::string FromFontconfig(bool bold) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return "";
    std::string found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(
        bold ? "NanumGothic:lang=ko:weight=bold" : "NanumGothic:lang=ko"));
    // Both substitutions must run before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        FcCharSet* charset = nullptr;
        // Fontconfig returns the closest font even when none suits, so the glyph itself is
        // checked.
        bool hangul = FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
                      FcCharSetHasChar(charset, kHangulGa);
        // The file string belongs to match and is copied before match is destroyed.
        if (hangul && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

}  // namespace

std::string FontLocator::Find(bool bold) {
    std::string path = FromSetting(bold);
    // A configured regular font takes precedence over a bold one found by fontconfig.
    if (path.empty() && bold) path = FromSetting(false);
    if (path.empty()) path = FromFontconfig(bold);
    return path;
}

}  // namespace engine
