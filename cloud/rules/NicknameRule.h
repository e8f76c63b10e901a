#pragma once
// The game's rule for nicknames, held by the server too, so that a client that skips the game's
// check cannot register a name the game would break on: 2 to 8 UTF-16 code units, none of the
// signs, no "_" (it joins names in the game's cached boards), no " : " (it ends the name in a
// chat line), no "<" or ">" (rich-text tags), and nothing from U+005F to U+20A9.

#include <string_view>

namespace cloud {

class NicknameRule {
  public:
    // text must be valid UTF-8 (every tree key is).
    static bool Allows(std::string_view text);
};

}  // namespace cloud
