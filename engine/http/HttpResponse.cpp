/*
 * Looks up response headers by name, ignoring case, with a linear scan of the list.
 */
#include "engine/http/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    // The casts matter because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
    // Searching from the back makes the last of several equal names win.
    for (auto it = headers.rbegin(); it != headers.rend(); ++it) {
        if (SameName(it->first, name)) return it->second;
    }
    return {};
}

bool HttpResponse::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return SameName(h.first, name); });
}

}  // namespace engine
