/*
 * Follows a player record along the path it takes through storage: PlayerDT goes into the twin
 * PlayerDT_, out as JSON text, back in through FromJson and out again through ToRecord. FromJson
 * starts from the defaults and overwrites what it can read, so bad input costs a field or an
 * element and not the whole record. ToRecord then fits the lists to the table sizes and clears
 * worn slots that point outside them. Many tests therefore build the expected twin from defaults
 * plus a few changes and compare the JSON of both.
 */
#include "game/core/records/PlayerDT.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/records/PlayerDT_.h"
#include "tests/game/core/PlayedRecord.h"

namespace game {
namespace {

using Json = JsonRecord::Json;

Json DefaultJson() {
    return PlayerDT_().ToJson();
}

TEST(PlayerDT_Test, DefaultsAreThoseOfANewRecordWithoutName) {
    EXPECT_EQ(PlayerDT_(), PlayerDT_(PlayerDT("")));
    EXPECT_EQ(PlayerDT_().ToRecord(), PlayerDT(""));
}

TEST(PlayerDT_Test, JsonHasOneKeyPerFieldInDeclarationOrder) {
    const std::vector<std::string> expected = {
        "nickname",      "gold",          "coin",          "stat",           "weaponList",
        "necklaceList",  "ringList",      "etcList",       "skillList",      "treasureList",
        "wearSkill1",    "wearSkill2",    "wearSkill3",    "wearTreasure1",  "wearTreasure2",
        "wearTreasure3", "wearTreasure4", "wearTreasure5", "skillStoreList", "cookingList",
        "dressList",     "wearDressList", "boxKillCount",  "boxKillLevel",   "weaponBookLevel",
        "armedCustom",   "jewelCount"};
    std::vector<std::string> keys;
    // items() refers to the object without owning it, so the JSON needs a name that outlives the
    // loop. The comparison below is ordered too: a JSON type that sorted its keys would put
    // armedCustom first and fail.
    const Json json = PlayerDT_().ToJson();
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, expected);
}

TEST(PlayerDT_Test, JsonTypesArePlain) {
    const Json json = PlayerDT_(PlayedRecord()).ToJson();
    EXPECT_TRUE(json["nickname"].is_string());
    EXPECT_TRUE(json["gold"].is_number_integer());
    EXPECT_TRUE(json["stat"].is_array());
    EXPECT_TRUE(json["stat"][0].is_number_integer());
    EXPECT_TRUE(json["weaponList"][0].is_string());
    EXPECT_TRUE(json["cookingList"][13].is_boolean());
    EXPECT_TRUE(json["jewelCount"][0].is_string());
}

TEST(PlayerDT_Test, RecordSurvivesJsonTextExactly) {
    const PlayerDT record = PlayedRecord();
    const std::string text = PlayerDT_(record).ToJson().dump();
    // Looking at the text catches a gold written as floating point, such as 9e+18. Comparing
    // values would miss it, because this amount is exact in a double.
    EXPECT_NE(text.find("\"gold\":9000000000000000000"), std::string::npos) << text;

    const PlayerDT back = PlayerDT_::FromJson(Json::parse(text)).ToRecord();
    EXPECT_EQ(back.gold, 9'000'000'000'000'000'000);
    EXPECT_EQ(PlayerDT_(back).ToJson(), PlayerDT_(record).ToJson());
}

TEST(PlayerDT_Test, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    const PlayerDT_ twin = PlayerDT_::FromJson(
        Json::parse(R"({"gold": 5, "level": 3, "pets": ["cat"], "stat": [1]})"));
    PlayerDT_ expected;
    expected.gold = 5;
    expected.stat[0] = 1;
    EXPECT_EQ(twin.ToJson(), expected.ToJson());
}

TEST(PlayerDT_Test, ValueOfAnotherTypeKeepsThatFieldsDefault) {
    struct Case {
        const char* json;
        std::function<void(PlayerDT_&)> expect;  // what differs from the defaults
    };
    // The integer cases sit on the limits: 9223372036854775808 is one past int64 and 2147483648
    // one past int32, so both fall back, while -2147483648 still fits. A float counts when it is
    // whole, so 7.0 gives 7 and 1.5 is refused.
    const std::vector<Case> cases = {
        {R"({"gold": "10000000"})", [](PlayerDT_&) {}},
        {R"({"gold": 1.5})", [](PlayerDT_&) {}},
        {R"({"gold": 9223372036854775808})", [](PlayerDT_&) {}},
        {R"({"gold": 7.0})", [](PlayerDT_& t) { t.gold = 7; }},
        {R"({"coin": 2147483648})", [](PlayerDT_&) {}},
        {R"({"coin": -2147483648})", [](PlayerDT_& t) { t.coin = -2147483648; }},
        {R"({"nickname": 42})", [](PlayerDT_&) {}},
        {R"({"nickname": null, "coin": 3})", [](PlayerDT_& t) { t.coin = 3; }},
        {R"({"wearSkill1": true})", [](PlayerDT_&) {}},
        {R"({"stat": "0_1_2"})", [](PlayerDT_&) {}},
        {R"({"stat": [1, "x", null, 4]})",
         [](PlayerDT_& t) {
             // A fixed-length list keeps positions: the unreadable elements 1 and 2 hold their
             // defaults and 4 still lands at index 3.
             t.stat[0] = 1;
             t.stat[3] = 4;
         }},
        {R"({"cookingList": [1, true]})", [](PlayerDT_& t) { t.cookingList[1] = true; }},
        {R"({"dressList": [false, "no"]})", [](PlayerDT_& t) { t.dressList[0] = false; }},
        {R"({"weaponList": 7})", [](PlayerDT_&) {}},
        {R"({"weaponList": ["A", 5, null, "B"]})",
         [](PlayerDT_& t) {
             // A code list has no fixed positions, so unreadable elements are dropped and the rest
             // close up.
             t.weaponList = {"A", "B"};
         }},
        {R"({"armedCustom": [null, 1111111111, "1111100000"]})",
         [](PlayerDT_& t) { t.armedCustom[2] = "1111100000"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        PlayerDT_ expected;
        c.expect(expected);
        EXPECT_EQ(PlayerDT_::FromJson(Json::parse(c.json)).ToJson(), expected.ToJson());
    }
}

TEST(PlayerDT_Test, AnythingButAnObjectReadsAsDefaults) {
    for (const char* text : {"null", "[]", "[1, 2]", "\"gold\"", "12"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PlayerDT_::FromJson(Json::parse(text)).ToJson(), DefaultJson());
    }
}

TEST(PlayerDT_Test, ListWrittenElementByElementReadsAsAnIndexMap) {
    const PlayerDT_ twin = PlayerDT_::FromJson(Json::parse(R"({
        "stat": {"2": 7, "0": 5, "x": 1, "01": 2, "-1": 3, "999999999": 4},
        "weaponList": {"1": "B", "0": "A", "10": "C"},
        "cookingList": {"39": true}
    })"));
    // Keys that are not plain indexes ("x", "01", "-1") are skipped, and 999999999 lies past the
    // end of stat and does not grow it. In weaponList the codes are put in index order, then the
    // gap between 1 and 10 closes, giving A, B, C.
    PlayerDT_ expected;
    expected.stat[0] = 5;
    expected.stat[2] = 7;
    expected.weaponList = {"A", "B", "C"};
    expected.cookingList[39] = true;
    EXPECT_EQ(twin.ToJson(), expected.ToJson());
}

TEST(PlayerDT_Test, EmptyCodeListStaysEmpty) {
    // An empty list that is present counts as a value, and ToRecord does not pad weaponList as it
    // pads skillList.
    const PlayerDT record = PlayerDT_::FromJson(Json::parse(R"({"weaponList": []})")).ToRecord();
    EXPECT_TRUE(record.weaponList.empty());
}

TEST(PlayerDT_Test, DownloadFillsTheRecordIndexByIndex) {
    PlayerDT_ stored;
    stored.skillList = {5, 6};                         // saved before the table grew
    stored.cookingList = std::vector<bool>(45, true);  // more rows than this build knows
    stored.armedCustom = {"1111111111"};

    const PlayerDT record = stored.ToRecord();

    // Two saved skills are padded with zeros to 14, 45 dishes are cut to 40, and armedCustom is
    // filled up to three entries with "0000000000".
    std::vector<int32_t> skills(14, 0);
    skills[0] = 5;
    skills[1] = 6;
    EXPECT_EQ(record.skillList, skills);
    EXPECT_EQ(record.cookingList, std::vector<bool>(40, true));
    EXPECT_EQ(record.armedCustom,
              (std::vector<std::string>{"1111111111", "0000000000", "0000000000"}));
}

TEST(PlayerDT_Test, DownloadEmptiesWornSlotsOutsideTheTables) {
    const PlayerDT record =
        PlayerDT_::FromJson(Json::parse(R"({"wearSkill1": 14, "wearTreasure2": 1000,
                                            "wearDressList": [-3, 46]})"))
            .ToRecord();
    // With 14 skills the valid rows are 0 to 13, so 14 is the first value outside. Skill and
    // treasure slots empty to -1, but costume slots empty to 0, the row for wearing nothing; 46 is
    // the last costume row and stays.
    EXPECT_EQ(record.wearSkill1, -1);
    EXPECT_EQ(record.wearTreasure2, -1);
    EXPECT_EQ(record.wearDressList, (std::vector<int32_t>{0, 46}));
}

}  // namespace
}  // namespace game
