/*
 * Turns Server into JSON and back through one shared field list, so a key cannot differ between
 * writing and reading; notice goes as a FixedList, the scalars as Value.
 */
#include "game/core/records/Server.h"

namespace game {

namespace {

struct Fields {
    template <class F>
    void operator()(F&& f) const {
        f("onoff", &Server::onoff, JsonRecord::Value{});
        f("version", &Server::version, JsonRecord::Value{});
        f("notice", &Server::notice, JsonRecord::FixedList{});
    }
};

}  // namespace

JsonRecord::Json Server::ToJson() const {
    return JsonRecord::Write(*this, Fields{});
}

Server Server::FromJson(const JsonRecord::Json& json) {
    return JsonRecord::Read<Server>(json, Fields{});
}

}  // namespace game
