#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/records/JsonRecord.h"
#include "game/core/records/UserInfo.h"

namespace game {

// The plain twin of UserInfo for the cloud's JSON: the same fields, order and defaults.
class UserInfo_ {
  public:
    UserInfo_();
    explicit UserInfo_(const UserInfo& record);

    // Every field copied as it is, the product list included.
    UserInfo ToRecord() const;

    JsonRecord::Json ToJson() const;
    // Fields absent from `json` keep their values in `base`.
    static UserInfo_ FromJson(const JsonRecord::Json& json, UserInfo_ base = {});

    bool operator==(const UserInfo_&) const = default;

    // Every field is set by the constructors.
    bool isChangingDevice;
    std::string deviceID;
    std::string preDeviceID;
    int32_t postIndex;
    std::string loginLimitTime;
    std::string dailyTime;
    std::vector<bool> product;
    std::string saveTime;
    std::string reloadTime;
    bool rankLimit;
    int32_t sandbagCount;
    int32_t randomBuff;
    int64_t sandbagMaxDamage;
    int32_t reloadCount;
    int32_t reProduct1;
    int32_t reProduct2;
    int32_t reProduct3;
    int32_t reProduct4;
    int32_t reProduct5;
    bool isHighSandbag;
};

}  // namespace game
