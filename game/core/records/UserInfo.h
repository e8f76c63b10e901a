#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/records/RecordSizes.h"

namespace game {

// The account's bookkeeping kept by the cloud: which device owns it, daily times and counters.
// Time fields are time strings; "" means never.
class UserInfo {
  public:
    // A new account, owned by `deviceID` ("" for nobody).
    explicit UserInfo(std::string deviceID = {}, const RecordSizes& sizes = {});

    bool operator==(const UserInfo&) const = default;

    bool isChangingDevice = false;
    std::string deviceID;
    std::string preDeviceID;
    int32_t postIndex = 0;
    std::string loginLimitTime;
    std::string dailyTime;
    std::vector<bool> product;  // entry 1: the market's credit is owned
    std::string saveTime;
    std::string reloadTime;
    bool rankLimit = false;
    int32_t sandbagCount = 3;
    int32_t randomBuff = 0;
    int64_t sandbagMaxDamage = 0;
    int32_t reloadCount = 0;
    int32_t reProduct1 = 0;
    int32_t reProduct2 = 0;
    int32_t reProduct3 = 0;
    int32_t reProduct4 = 0;
    int32_t reProduct5 = 0;
    bool isHighSandbag = false;
};

}  // namespace game
