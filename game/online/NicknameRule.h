#pragma once

#include <string>
#include <string_view>

namespace game {

// The rule every nickname passes before it is looked up: 2 to 8 UTF-16 code units, and none
// of the forbidden characters.
class NicknameRule {
  public:
    enum class EnumResult { OK, TOO_SHORT, TOO_LONG, FORBIDDEN };

    static EnumResult Check(std::string_view nicknameUtf8);
    // The dialog text of a refusal; "" for OK.
    static std::string Message(EnumResult result);
    // Length in UTF-16 code units, or -1 when the text is not valid UTF-8.
    static int32_t Utf16Length(std::string_view utf8);

  private:
    static bool IsForbidden(char32_t c);
};

}  // namespace game
