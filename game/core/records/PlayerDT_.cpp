/*
 * Maps the player record to its JSON twin and back through a single field table. Upload goes from
 * PlayerDT through the converting constructor to ToJson; download goes from FromJson to ToRecord,
 * which fits the lists to the current sizes and repairs the indices. Each pass hands the table a
 * different visitor, so a field's key, members and reading kind are stated once.
 */
#include "game/core/records/PlayerDT_.h"

#include <algorithm>

namespace game {

namespace {

using Value = JsonRecord::Value;
using FixedList = JsonRecord::FixedList;
using Entries = JsonRecord::Entries;

// The one list of the record's fields: JSON key, twin member, how it reads, record member.
struct Fields {
    // Calls the visitor once per field. JsonRecord's visitors swallow the fourth argument in their
    // trailing pack; the conversions below use it to reach PlayerDT.
    template <class F>
    void operator()(F&& f) const {
        // Row order is the key order of the written JSON, since ordered_json keeps insertion
        // order. A new field needs a row here as well as a member in both classes.
        f("nickname", &PlayerDT_::nickname, Value{}, &PlayerDT::nickname);
        f("gold", &PlayerDT_::gold, Value{}, &PlayerDT::gold);
        f("coin", &PlayerDT_::coin, Value{}, &PlayerDT::coin);
        f("stat", &PlayerDT_::stat, FixedList{}, &PlayerDT::stat);
        f("weaponList", &PlayerDT_::weaponList, Entries{}, &PlayerDT::weaponList);
        f("necklaceList", &PlayerDT_::necklaceList, Entries{}, &PlayerDT::necklaceList);
        f("ringList", &PlayerDT_::ringList, Entries{}, &PlayerDT::ringList);
        f("etcList", &PlayerDT_::etcList, Entries{}, &PlayerDT::etcList);
        f("skillList", &PlayerDT_::skillList, FixedList{}, &PlayerDT::skillList);
        f("treasureList", &PlayerDT_::treasureList, FixedList{}, &PlayerDT::treasureList);
        f("wearSkill1", &PlayerDT_::wearSkill1, Value{}, &PlayerDT::wearSkill1);
        f("wearSkill2", &PlayerDT_::wearSkill2, Value{}, &PlayerDT::wearSkill2);
        f("wearSkill3", &PlayerDT_::wearSkill3, Value{}, &PlayerDT::wearSkill3);
        f("wearTreasure1", &PlayerDT_::wearTreasure1, Value{}, &PlayerDT::wearTreasure1);
        f("wearTreasure2", &PlayerDT_::wearTreasure2, Value{}, &PlayerDT::wearTreasure2);
        f("wearTreasure3", &PlayerDT_::wearTreasure3, Value{}, &PlayerDT::wearTreasure3);
        f("wearTreasure4", &PlayerDT_::wearTreasure4, Value{}, &PlayerDT::wearTreasure4);
        f("wearTreasure5", &PlayerDT_::wearTreasure5, Value{}, &PlayerDT::wearTreasure5);
        f("skillStoreList", &PlayerDT_::skillStoreList, FixedList{}, &PlayerDT::skillStoreList);
        f("cookingList", &PlayerDT_::cookingList, FixedList{}, &PlayerDT::cookingList);
        f("dressList", &PlayerDT_::dressList, FixedList{}, &PlayerDT::dressList);
        f("wearDressList", &PlayerDT_::wearDressList, FixedList{}, &PlayerDT::wearDressList);
        f("boxKillCount", &PlayerDT_::boxKillCount, FixedList{}, &PlayerDT::boxKillCount);
        f("boxKillLevel", &PlayerDT_::boxKillLevel, FixedList{}, &PlayerDT::boxKillLevel);
        f("weaponBookLevel", &PlayerDT_::weaponBookLevel, FixedList{}, &PlayerDT::weaponBookLevel);
        f("armedCustom", &PlayerDT_::armedCustom, FixedList{}, &PlayerDT::armedCustom);
        f("jewelCount", &PlayerDT_::jewelCount, FixedList{}, &PlayerDT::jewelCount);
    }
};

// Takes single values and Entries lists, whose length may change freely.
template <class T, class Kind>
void CopyToRecord(const T& stored, T& field, Kind) {
    field = stored;
}

// More specialised, so it wins for FixedList vectors. The record's length stays: 10 stored skills
// in a list of 14 leave rows 10 to 13 at their defaults, and 16 stored lose the last two.
template <class T>
void CopyToRecord(const std::vector<T>& stored, std::vector<T>& field, FixedList) {
    std::copy_n(stored.begin(), std::min(stored.size(), field.size()), field.begin());
}

}  // namespace

// JsonRecord::Read default-constructs the twin, so this supplies the value for each absent key.
PlayerDT_::PlayerDT_() : PlayerDT_(PlayerDT("")) {}

PlayerDT_::PlayerDT_(const PlayerDT& record) {
    // The numeric members have no initialisers, so a field without a table row would stay
    // indeterminate here.
    Fields{}([&](const char*, auto twin, auto, auto field) { this->*twin = record.*field; });
}

PlayerDT PlayerDT_::ToRecord() const {
    PlayerDT record("");
    Fields{}([&](const char*, auto twin, auto kind, auto field) {
        CopyToRecord(this->*twin, record.*field, kind);
    });
    // Has to follow the copy, which can bring in indices from larger tables.
    record.RepairIndices();
    return record;
}

JsonRecord::Json PlayerDT_::ToJson() const {
    return JsonRecord::Write(*this, Fields{});
}

// Indices are not checked at this stage; ToRecord does that.
PlayerDT_ PlayerDT_::FromJson(const JsonRecord::Json& json) {
    return JsonRecord::Read<PlayerDT_>(json, Fields{});
}

}  // namespace game
