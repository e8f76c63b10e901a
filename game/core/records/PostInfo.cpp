#include "game/core/records/PostInfo.h"

namespace game {

namespace {

// `name` keeps positions: the account's postIndex counts mails by position, so an unreadable
// entry stays as an empty one rather than shifting the rest.
struct Fields {
    template <class F>
    void operator()(F&& f) const {
        f("onoff", &PostInfo::onoff, JsonRecord::Value{});
        f("name", &PostInfo::name, JsonRecord::FixedList{});
    }
};

}  // namespace

JsonRecord::Json PostInfo::ToJson() const {
    return JsonRecord::Write(*this, Fields{});
}

PostInfo PostInfo::FromJson(const JsonRecord::Json& json) {
    return JsonRecord::Read<PostInfo>(json, Fields{});
}

}  // namespace game
