/*
 * Matches a path's keys against the patterns one by one to tell whether it lies inside a record,
 * at its root or above it. The constructor refuses patterns that could overlap, so at most one can
 * match at a record's depth and the lookups may stop at the first.
 */
#include "cloud/store/RecordLayout.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace cloud {

RecordLayout::RecordLayout(std::vector<std::vector<std::string>> patterns)
    : patterns_(std::move(patterns)) {
    for (const auto& pattern : patterns_) {
        if (pattern.empty()) throw std::invalid_argument("a record cannot be the whole tree");
        for (const auto& other : patterns_) {
            // Patterns of equal length are compared too, so duplicates are refused. {"user", "$",
            // "$"} beside {"user", "a", "b", "c"} throws, since the first three keys can coincide.
            if (&other != &pattern && other.size() >= pattern.size() &&
                Matches(pattern, other, pattern.size())) {
                throw std::invalid_argument("records may not nest");
            }
        }
    }
}

RecordLayout RecordLayout::Game() {
    return RecordLayout({{"user", "$", "$"}});
}

bool RecordLayout::Matches(const std::vector<std::string>& pattern,
                           const std::vector<std::string>& keys, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        // "$" counts on either side because the constructor passes a pattern as the keys. The
        // count must not exceed either length.
        if (pattern[i] != "$" && keys[i] != "$" && pattern[i] != keys[i]) return false;
    }
    return true;
}

size_t RecordLayout::RecordDepth(const TreePath& path) const {
    for (const auto& pattern : patterns_) {
        // With {"user", "$", "$"}, user/a/b/c gives 3 and user/a gives 0.
        if (path.depth() >= pattern.size() && Matches(pattern, path.keys(), pattern.size())) {
            return pattern.size();
        }
    }
    return 0;
}

bool RecordLayout::MayHoldRecords(const TreePath& path) const {
    for (const auto& pattern : patterns_) {
        if (pattern.size() > path.depth() && Matches(pattern, path.keys(), path.depth()))
            return true;
    }
    return false;
}

bool RecordLayout::IsRecordRoot(const std::vector<std::string>& keys) const {
    for (const auto& pattern : patterns_) {
        if (keys.size() == pattern.size() && Matches(pattern, keys, keys.size())) return true;
    }
    return false;
}

std::string RecordLayout::Signature() const {
    return nlohmann::json(patterns_).dump();
}

}  // namespace cloud
