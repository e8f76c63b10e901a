#include "cloud/store/DbRequest.h"

#include <limits>
#include <set>

#include "cloud/HttpError.h"

namespace cloud {

namespace {

json ParseValue(const std::string& name, const std::string& text) {
    // Counted before parsing, so deeply nested text is turned away without reaching the parser.
    if (JsonTree::NestingDepth(text) > 0) {
        throw HttpError::BadRequest(name + " must be a JSON string, number, boolean or null");
    }
    json value = json::parse(text, nullptr, false);
    // With exceptions off, malformed text comes back as a discarded value.
    if (value.is_discarded() || value.is_object() || value.is_array()) {
        throw HttpError::BadRequest(name + " must be a JSON string, number, boolean or null");
    }
    if (value.is_string() && value.get_ref<const std::string&>().size() > TreePath::kMaxKeyBytes) {
        throw HttpError::BadRequest(name + " is too long");
    }
    return value;
}

int64_t ParseLimit(const std::string& name, const std::string& text) {
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        throw HttpError::BadRequest(name + " must be a positive integer");
    }
    int64_t value = std::stoll(text);
    if (value < 1 || value > std::numeric_limits<int32_t>::max()) {
        throw HttpError::BadRequest(name + " must be a positive integer");
    }
    return value;
}

}  // namespace

DbRequest DbRequest::Parse(const Url::Params& params, bool isRead) {
    static const std::set<std::string> kKnown = {"auth",    "print",        "shallow",
                                                 "orderBy", "startAt",      "endAt",
                                                 "equalTo", "limitToFirst", "limitToLast"};
    for (const auto& [name, value] : params) {
        if (!kKnown.count(name))
            throw HttpError::BadRequest("Invalid parameter: " + name.substr(0, 64));
    }
    DbRequest out;
    out.authToken = Url::Find(params, "auth");
    if (auto print = Url::Find(params, "print")) {
        if (*print != "silent" && *print != "pretty") {
            throw HttpError::BadRequest("print must be silent or pretty");
        }
        out.silent = *print == "silent";
    }
    if (auto shallow = Url::Find(params, "shallow")) {
        if (*shallow != "true" && *shallow != "false") {
            throw HttpError::BadRequest("shallow must be true or false");
        }
        out.shallow = *shallow == "true";
    }
    if (auto orderBy = Url::Find(params, "orderBy")) {
        json parsed = json::parse(*orderBy, nullptr, false);
        if (!parsed.is_string())
            throw HttpError::BadRequest("orderBy must be a valid JSON encoded path");
        std::string key = parsed.get<std::string>();
        if (key == "$value") {
            out.query.key = ".value";
        } else if (key == "$key") {
            out.query.key = ".key";
        } else {
            if (key.empty() || key[0] == '$') {
                throw HttpError::BadRequest("orderBy must be \"$value\", \"$key\" or a child path");
            }
            TreePath::Parse(key);
            out.query.key = key;
        }
        out.orderBy = key;
    }
    if (auto v = Url::Find(params, "startAt")) out.query.startAt = ParseValue("startAt", *v);
    if (auto v = Url::Find(params, "endAt")) out.query.endAt = ParseValue("endAt", *v);
    if (auto v = Url::Find(params, "equalTo")) out.query.equalTo = ParseValue("equalTo", *v);
    if (auto v = Url::Find(params, "limitToFirst"))
        out.query.limitToFirst = ParseLimit("limitToFirst", *v);
    if (auto v = Url::Find(params, "limitToLast"))
        out.query.limitToLast = ParseLimit("limitToLast", *v);

    bool filtered = out.query.startAt || out.query.endAt || out.query.equalTo ||
                    out.query.limitToFirst || out.query.limitToLast;
    if (filtered && !out.orderBy) {
        throw HttpError::BadRequest(
            "orderBy must be defined when other query parameters are defined");
    }
    if (out.query.limitToFirst && out.query.limitToLast) {
        throw HttpError::BadRequest("limitToFirst and limitToLast cannot both be set");
    }
    if (out.query.equalTo && (out.query.startAt || out.query.endAt)) {
        throw HttpError::BadRequest("equalTo cannot be set with startAt or endAt");
    }
    if (out.shallow && out.orderBy) {
        throw HttpError::BadRequest("shallow cannot be mixed with other query parameters");
    }
    if (!isRead && (out.orderBy || out.shallow)) {
        throw HttpError::BadRequest("query parameters are only allowed on reads");
    }
    if (out.query.key == ".key") {
        for (const auto* bound : {&out.query.startAt, &out.query.endAt, &out.query.equalTo}) {
            if (*bound && !(*bound)->is_string()) {
                throw HttpError::BadRequest("with orderBy \"$key\", bounds must be strings");
            }
        }
    }
    return out;
}

}  // namespace cloud
