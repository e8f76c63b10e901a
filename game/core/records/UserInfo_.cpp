/*
 * Copies the account record to and from its JSON twin through one shared field list. The list
 * calls a functor for each field with the key, both member pointers and the reading kind. The
 * record copies use the two pointers, while JSON reading and writing use the key and the twin's
 * pointer. A field missing from the list would be skipped by all of them, and a number or flag in
 * the twin would be left uninitialised.
 */
#include "game/core/records/UserInfo_.h"

#include <utility>

namespace game {

namespace {

using Value = JsonRecord::Value;
using FixedList = JsonRecord::FixedList;

// JSON key, twin member, how it reads, record member.
struct Fields {
    template <class F>
    void operator()(F&& f) const {
        // The order of these calls is the order of the keys in the written JSON.
        f("isChangingDevice", &UserInfo_::isChangingDevice, Value{}, &UserInfo::isChangingDevice);
        f("deviceID", &UserInfo_::deviceID, Value{}, &UserInfo::deviceID);
        f("preDeviceID", &UserInfo_::preDeviceID, Value{}, &UserInfo::preDeviceID);
        f("postIndex", &UserInfo_::postIndex, Value{}, &UserInfo::postIndex);
        f("loginLimitTime", &UserInfo_::loginLimitTime, Value{}, &UserInfo::loginLimitTime);
        f("dailyTime", &UserInfo_::dailyTime, Value{}, &UserInfo::dailyTime);
        // Stored flags go in by position: [true] read over three false flags gives true, false,
        // false.
        f("product", &UserInfo_::product, FixedList{}, &UserInfo::product);
        f("saveTime", &UserInfo_::saveTime, Value{}, &UserInfo::saveTime);
        f("reloadTime", &UserInfo_::reloadTime, Value{}, &UserInfo::reloadTime);
        f("rankLimit", &UserInfo_::rankLimit, Value{}, &UserInfo::rankLimit);
        f("sandbagCount", &UserInfo_::sandbagCount, Value{}, &UserInfo::sandbagCount);
        f("randomBuff", &UserInfo_::randomBuff, Value{}, &UserInfo::randomBuff);
        f("sandbagMaxDamage", &UserInfo_::sandbagMaxDamage, Value{}, &UserInfo::sandbagMaxDamage);
        f("reloadCount", &UserInfo_::reloadCount, Value{}, &UserInfo::reloadCount);
        f("reProduct1", &UserInfo_::reProduct1, Value{}, &UserInfo::reProduct1);
        f("reProduct2", &UserInfo_::reProduct2, Value{}, &UserInfo::reProduct2);
        f("reProduct3", &UserInfo_::reProduct3, Value{}, &UserInfo::reProduct3);
        f("reProduct4", &UserInfo_::reProduct4, Value{}, &UserInfo::reProduct4);
        f("reProduct5", &UserInfo_::reProduct5, Value{}, &UserInfo::reProduct5);
        f("isHighSandbag", &UserInfo_::isHighSandbag, Value{}, &UserInfo::isHighSandbag);
    }
};

}  // namespace

// Going through a fresh UserInfo keeps the defaults in one place.
UserInfo_::UserInfo_() : UserInfo_(UserInfo()) {}

UserInfo_::UserInfo_(const UserInfo& record) {
    Fields{}([&](const char*, auto twin, auto, auto field) { this->*twin = record.*field; });
}

UserInfo UserInfo_::ToRecord() const {
    UserInfo record;
    // Lists are assigned whole, so a product list of another length replaces the default one.
    Fields{}([&](const char*, auto twin, auto, auto field) { record.*field = this->*twin; });
    return record;
}

JsonRecord::Json UserInfo_::ToJson() const {
    return JsonRecord::Write(*this, Fields{});
}

UserInfo_ UserInfo_::FromJson(const JsonRecord::Json& json, UserInfo_ base) {
    // JSON that is not an object returns the base unchanged.
    return JsonRecord::Read(json, Fields{}, std::move(base));
}

}  // namespace game
