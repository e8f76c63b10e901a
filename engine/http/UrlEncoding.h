#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/http/HttpRequest.h"

// The game writes addresses and forms with these and the cloud reads them with UrlDecode, so both
// ends of the wire share one reading of an escape.
namespace engine {

// Percent-encodes every byte except the unreserved characters (A-Z a-z 0-9 - . _ ~).
std::string UrlEncode(std::string_view text);
// Reverses UrlEncode; nullopt for a broken escape ("%" not followed by two hex digits). In forms
// and queries "+" reads as a space; in a path (plusIsSpace false) it stays a "+".
std::optional<std::string> UrlDecode(std::string_view text, bool plusIsSpace = true);
// "a=1&b=two%20words", the body of a form post or a query string.
std::string FormEncode(const HttpFields& fields);

}  // namespace engine
