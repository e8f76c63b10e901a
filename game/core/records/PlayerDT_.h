#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/records/JsonRecord.h"
#include "game/core/records/PlayerDT.h"

namespace game {

// The plain twin of PlayerDT: the same fields in the same order, turned into the cloud's JSON and
// back (the key of each field is its name).
class PlayerDT_ {
  public:
    // The defaults of PlayerDT("").
    PlayerDT_();
    // The whole-record upload: every field copied as it is.
    explicit PlayerDT_(const PlayerDT& record);

    // The whole-record download: a fresh PlayerDT("") with the stored values on top. Table-sized
    // lists take the stored elements at their indices and keep their defaults past the stored
    // length; elements past the record's length (a table that lost rows) have nowhere to go and
    // are left out. The item-code lists are replaced.
    PlayerDT ToRecord() const;

    JsonRecord::Json ToJson() const;
    static PlayerDT_ FromJson(const JsonRecord::Json& json);

    bool operator==(const PlayerDT_&) const = default;

    // Every field is set by the constructors.
    std::string nickname;
    int64_t gold;
    int32_t coin;
    std::vector<int32_t> stat;
    std::vector<std::string> weaponList;
    std::vector<std::string> necklaceList;
    std::vector<std::string> ringList;
    std::vector<std::string> etcList;
    std::vector<int32_t> skillList;
    std::vector<int32_t> treasureList;
    int32_t wearSkill1;
    int32_t wearSkill2;
    int32_t wearSkill3;
    int32_t wearTreasure1;
    int32_t wearTreasure2;
    int32_t wearTreasure3;
    int32_t wearTreasure4;
    int32_t wearTreasure5;
    std::vector<int32_t> skillStoreList;
    std::vector<bool> cookingList;
    std::vector<bool> dressList;
    std::vector<int32_t> wearDressList;
    std::vector<int32_t> boxKillCount;
    std::vector<int32_t> boxKillLevel;
    std::vector<int32_t> weaponBookLevel;
    std::vector<std::string> armedCustom;
    std::vector<std::string> jewelCount;
};

}  // namespace game
