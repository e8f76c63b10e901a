// libFuzzer target: a request target's path and query, and a body, through the same parsing and
// normalising the service does before touching the tree. Any exception but HttpError is a fault.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cloud/HttpError.h"
#include "cloud/http/Reply.h"
#include "cloud/http/Url.h"
#include "cloud/store/DbRequest.h"
#include "cloud/store/JsonTree.h"
#include "cloud/store/TreePath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first line is the target, the rest the body.
    size_t newline = input.find('\n');
    std::string_view target = input.substr(0, newline);
    std::string_view body =
        newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    try {
        cloud::Url url = cloud::Url::Parse(target);
        cloud::DbRequest::Parse(url.params(), true);
        cloud::TreePath path = cloud::TreePath::Parse(url.path());
        cloud::json stored = cloud::JsonTree::Normalize(cloud::JsonTree::Parse(body), path.depth());
        cloud::Reply::Dump(cloud::JsonTree::ReadForm(stored));
    } catch (const cloud::HttpError& e) {
        cloud::Reply::Error(e.status(), e.what());
    }
    return 0;
}
