#pragma once

#include <string>

namespace engine {

// Finds a font file with Hangul glyphs: the CHANGGO_FONT (CHANGGO_FONT_BOLD) setting when it
// names a readable file, otherwise the system's match for NanumGothic through fontconfig.
// "" when nothing fits.
class FontLocator {
  public:
    static std::string Find(bool bold);
};

}  // namespace engine
