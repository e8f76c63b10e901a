#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// A stretch of text with one style. Unset fields take the text element's own style.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    std::optional<int> size;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// Splits text with the tags <color=#RRGGBB[AA]>, <size=N> and <b> (each closed by its </...>,
// nestable) into runs. Tags are never shown; anything that is not one of them stays text.
std::vector<TextRun> ParseRichText(std::string_view text);
// The text a reader sees: tags removed.
std::string StripRichText(std::string_view text);
// Text that came from players (chat lines, nicknames) made safe to show: each '<' that would
// open or close one of the tags above becomes the full-width '＜', so the tag shows as it was
// typed instead of styling what follows. Any other text comes back unchanged.
std::string EscapeRichText(std::string_view text);

}  // namespace engine
