#pragma once
// The query parameters of a database request, checked: auth, print, shallow and the ordered
// query (orderBy with its bounds and limits).

#include <optional>
#include <string>

#include "cloud/http/Url.h"
#include "cloud/store/TreeIndex.h"

namespace cloud {

struct DbRequest {
    std::optional<std::string> authToken;
    bool silent = false;
    bool shallow = false;
    std::optional<std::string> orderBy;  // "$value", "$key" or a child path
    IndexQuery query;                    // its key is ".value" or the child path

    // Throws HttpError 400 for an unknown, repeated, malformed or mixed parameter.
    static DbRequest Parse(const Url::Params& params, bool isRead);
};

}  // namespace cloud
