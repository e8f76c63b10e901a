#include "cloud/store/JsonTree.h"

#include <limits>

#include "cloud/HttpError.h"

namespace cloud {

// Scans characters without recursion or validation, so it can run on malformed text before the
// parser does. Brackets inside strings do not count: [{"a":"["}] gives 2.
size_t JsonTree::NestingDepth(std::string_view text) {
    size_t depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == '}' || c == ']') && depth > 0) {
            // The guard on depth keeps a stray closing bracket from wrapping the unsigned counter.
            --depth;
        }
    }
    return deepest;
}

json JsonTree::Parse(std::string_view body) {
    // One more level than keys allow: the innermost container holds only leaves.
    if (NestingDepth(body) > TreePath::kMaxDepth + 1) {
        throw HttpError::BadRequest("Invalid data; nested deeper than 32 levels");
    }
    try {
        return json::parse(body);
    } catch (const json::exception&) {
        throw HttpError::BadRequest("Invalid data; couldn't parse JSON object, array, or value.");
    }
}

namespace {

void CheckDepth(size_t depth) {
    if (depth > TreePath::kMaxDepth)
        throw HttpError::BadRequest("Invalid data; deeper than 32 levels");
}

void NormalizeNumber(json& value) {
    if (!value.is_number_unsigned()) return;
    // Integers above the signed range cannot be kept exactly; they become doubles.
    auto n = value.get<uint64_t>();
    if (n > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        value = static_cast<double>(n);
    } else {
        value = static_cast<int64_t>(n);
    }
}

// Normalize in place: a record's hundreds of leaves are moved, not copied.
void NormalizeInPlace(json& value, size_t depth) {
    switch (value.type()) {
        case json::value_t::null:
        case json::value_t::discarded:
            value = nullptr;
            return;
        case json::value_t::string:
            if (value.get_ref<const std::string&>().size() > JsonTree::kMaxStringBytes) {
                throw HttpError::BadRequest("Invalid data; a string is longer than 10 MB");
            }
            return;
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            NormalizeNumber(value);
            return;
        case json::value_t::boolean:
            return;
        case json::value_t::binary:
            throw HttpError::BadRequest("Invalid data; binary values are not JSON");
        case json::value_t::array: {
            json out = json::object();
            auto& items = value.get_ref<json::array_t&>();
            for (size_t i = 0; i < items.size(); ++i) {
                NormalizeInPlace(items[i], depth + 1);
                if (!items[i].is_null()) {
                    CheckDepth(depth + 1);
                    out.get_ref<json::object_t&>().emplace(std::to_string(i), std::move(items[i]));
                }
            }
            value = out.empty() ? json(nullptr) : std::move(out);
            return;
        }
        case json::value_t::object: {
            auto& items = value.get_ref<json::object_t&>();
            for (auto at = items.begin(); at != items.end();) {
                TreePath::CheckKey(at->first);
                CheckDepth(depth + 1);
                NormalizeInPlace(at->second, depth + 1);
                at = at->second.is_null() ? items.erase(at) : std::next(at);
            }
            if (items.empty()) value = nullptr;
            return;
        }
    }
    value = nullptr;
}

}  // namespace

json JsonTree::Normalize(json value, size_t depth) {
    NormalizeInPlace(value, depth);
    return value;
}

bool JsonTree::IsIndexKey(std::string_view key, int64_t* value) {
    if (key.empty() || key.size() > 10) return false;
    // Without this, "01" would count as an index, and ReadForm, which looks keys up by
    // std::to_string, would lose it.
    if (key.size() > 1 && key[0] == '0') return false;
    int64_t n = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n > std::numeric_limits<int32_t>::max()) return false;
    if (value) *value = n;
    return true;
}

bool JsonTree::LooksLikeArray(const json& object) {
    if (!object.is_object() || object.empty()) return false;
    int64_t largest = -1;
    for (const auto& [key, item] : object.items()) {
        int64_t index;
        if (!IsIndexKey(key, &index)) return false;
        largest = std::max(largest, index);
    }
    // Keys 0 and 2 give 2 < 4, an array with one gap; keys 0 and 4 give 4 < 4, so the object
    // stays.
    return largest < 2 * static_cast<int64_t>(object.size());
}

json JsonTree::ReadForm(json stored) {
    if (!stored.is_object()) return stored;
    for (auto& [key, item] : stored.items()) item = ReadForm(std::move(item));
    if (!LooksLikeArray(stored)) return stored;
    int64_t largest = 0;
    for (const auto& [key, item] : stored.items())
        largest = std::max<int64_t>(largest, std::stoll(key));
    json array = json::array();
    for (int64_t i = 0; i <= largest; ++i) {
        auto found = stored.find(std::to_string(i));
        array.push_back(found == stored.end() ? json(nullptr) : std::move(*found));
    }
    return array;
}

json JsonTree::Extract(const json& stored, const TreePath& relative) {
    const json* found = Find(stored, relative);
    return found ? *found : json();
}

const json* JsonTree::Find(const json& stored, const TreePath& relative) {
    const json* node = &stored;
    for (const auto& key : relative.keys()) {
        if (!node->is_object()) return nullptr;
        auto found = node->find(key);
        if (found == node->end()) return nullptr;
        node = &*found;
    }
    return node->is_null() ? nullptr : node;
}

void JsonTree::SetAt(json& stored, const TreePath& relative, json value) {
    json* node = &stored;
    std::vector<json*> parents;
    bool reached = true;
    for (const auto& key : relative.keys()) {
        if (!node->is_object()) {
            // Removing beneath a leaf or nothing changes nothing.
            reached = !value.is_null();
            if (!reached) break;
            *node = json::object();
        }
        parents.push_back(node);
        node = &(*node)[key];
    }
    if (reached) *node = std::move(value);
    // Parents left without children vanish, from the innermost out.
    for (size_t i = parents.size(); i-- > 0;) {
        json& parent = *parents[i];
        const std::string& key = relative.keys()[i];
        if (!parent[key].is_null()) break;
        parent.erase(key);
        if (!parent.empty()) break;
        parent = nullptr;
    }
}

}  // namespace cloud
