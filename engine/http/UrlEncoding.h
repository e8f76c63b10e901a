#pragma once

#include <string>
#include <string_view>

#include "engine/http/HttpRequest.h"

namespace engine {

// Percent-encodes every byte except the unreserved characters (A-Z a-z 0-9 - . _ ~).
std::string UrlEncode(std::string_view text);
// Reverses UrlEncode; "+" reads as a space, as in forms. A broken escape is kept as written.
std::string UrlDecode(std::string_view text);
// "a=1&b=two%20words", the body of a form post or a query string.
std::string FormEncode(const HttpFields& fields);

}  // namespace engine
