/*
 * Exposes the game's item, price, floor and stat functions as console calls, and adds a stats
 * section that dumps the character's numbers. The bound lambdas capture nothing and look up the
 * running GameManager or its Player on each call, so they can be registered before the game exists
 * and simply throw until it does. Item arguments arrive as a stored code or as JSON and are turned
 * into views before the call. Float results pass through one rounding helper so that the JSON
 * stays short and stable. Many calls act on the live game, so what a script runs first can affect
 * later answers.
 */
#include "game/console/NumbersConsole.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/combat/Player.h"
#include "game/combat/StatTable.h"
#include "game/console/Console.h"
#include "game/core/GameManager.h"
#include "game/core/records/Etc.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/Weapon.h"

namespace game {

namespace {

using Json = nlohmann::json;

// Turns a missing game into an exception with a readable message, so the lambdas below can use the
// reference without testing it.
GameManager& Manager() {
    if (!GameManager::instance) throw std::runtime_error("the game is not running");
    return *GameManager::instance;
}

// A float printed as its shortest decimal form (0.05, not 0.05000000074505806).
double Real(float value) {
    // The shortest text of a float needs at most 15 characters, as in -1.17549435e-38, which
    // leaves room for the terminator written below.
    char text[32];
    // to_chars writes no terminating zero, yet strtod needs one, hence the write through the
    // returned end pointer.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    *end = '\0';
    // Reading the text back gives the double nearest to the short decimal. Widening 0.05f directly
    // would keep the float's error, and the JSON would print 0.05000000074505806.
    return std::strtod(text, nullptr);
}

// Carries an empty optional into JSON as null, so a script can tell no item from an item whose
// fields are zero.
template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// Looks at the first character alone: { marks an object and [ an array. Leading spaces make the
// text count as a plain code, and malformed JSON is left for the parser to reject.
bool IsJson(const std::string& text, char open) {
    return !text.empty() && text.front() == open;
}

// A decoded view given as JSON with the record's field names; absent fields take 0 / empty.
template <class View>
View ViewFromJson(const std::string& text, const char* indexKey) {
    // Malformed text makes parse throw before the object check below is reached.
    const Json j = Json::parse(text);
    if (!j.is_object()) throw CallError("expected a JSON object");
    // The key of the index differs per record, weaponIndex for weapons and index for necklaces, so
    // the caller supplies it. Defaults stand in for absent fields; a present field of the wrong
    // type, such as text for a number, makes value() throw.
    const int32_t index = j.value(indexKey, 0);
    // The constructor arguments are positional, and level, grade and reinforce are neighbouring
    // integers, so swapping two would still compile. For example {"weaponIndex":3,"grade":2} gives
    // index 3, level 0, grade 2, reinforce 0, no stats and both flags false.
    return View(index, j.value("name", std::string()), j.value("level", 0), j.value("grade", 0),
                j.value("reinforce", 0), j.value("stat", std::vector<std::string>()),
                j.value("union", 0), j.value("isWear", false), j.value("isLock", false));
}

// A weapon argument: its code, or its view as JSON.
Weapon WeaponArg(const std::string& text) {
    return IsJson(text, '{') ? ViewFromJson<Weapon>(text, "weaponIndex")
                             : Manager().ConvertWeapon(text);
}

// Works as WeaponArg does, but with the necklace's own index key and decoder.
Necklace NecklaceArg(const std::string& text) {
    return IsJson(text, '{') ? ViewFromJson<Necklace>(text, "index")
                             : Manager().ConvertNecklace(text);
}

// Tells a stat digit from a stat key by its characters: 3 and -1 count as numbers, while 1.5, a
// word or an empty text do not. The minus is admitted so that a negative value reaches the integer
// overload instead of being looked up as a key.
bool IsNumber(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if ((c < '0' || c > '9') && c != '-') return false;
    }
    return true;
}

// Binds the calls on item codes, worn items, random rolls, the bag and jewels. Where a name covers
// both directions of a conversion, the form of the argument picks the C++ overload.
void AddItemCodeCalls(CallRegistry& calls) {
    // Each converter decodes a code and encodes a view given as JSON.
    calls.Bind("ConvertWeapon", [](const std::string& arg) -> Json {
        // WeaponArg yields a Weapon here, which selects the encoding overload; the raw string on
        // the next line selects the decoding one. The two return different types, which is why the
        // lambda declares Json as its result.
        if (IsJson(arg, '{')) return Manager().ConvertWeapon(WeaponArg(arg));
        return Manager().ConvertWeapon(arg);
    });
    // Follows the same two-way pattern as ConvertWeapon, with a Necklace choosing the overload.
    calls.Bind("ConvertNecklace", [](const std::string& arg) -> Json {
        if (IsJson(arg, '{')) return Manager().ConvertNecklace(NecklaceArg(arg));
        return Manager().ConvertNecklace(arg);
    });
    calls.Bind("ConvertEtc", [](const std::string& arg) -> Json {
        // An Etc is built from an index and a count alone, so it does not go through ViewFromJson;
        // either one defaults to 0 when absent.
        if (!IsJson(arg, '{')) return Manager().ConvertEtc(arg);
        const Json j = Json::parse(arg);
        return Manager().ConvertEtc(Etc(j.value("index", 0), j.value("count", 0)));
    });
    calls.Bind("ConvertJewelCode", [](const std::string& arg) -> Json {
        // The encoded side is a list of integers, so the test is for [ here and not {. An element
        // that is not a number makes get throw.
        if (IsJson(arg, '['))
            return Manager().ConvertJewelCode(Json::parse(arg).get<std::vector<int32_t>>());
        return Manager().ConvertJewelCode(arg);
    });
    // A digit gives the stat key, a key gives its digit.
    calls.Bind("ConvertWeaponStatName", [](const std::string& arg) {
        return IsNumber(arg) ? Manager().ConvertWeaponStatName(call_detail::ParseArg<int32_t>(arg))
                             : Manager().ConvertWeaponStatName(arg);
    });
    calls.Bind("ConvertNecklaceStatName", [](const std::string& arg) {
        return IsNumber(arg)
                   ? Manager().ConvertNecklaceStatName(call_detail::ParseArg<int32_t>(arg))
                   : Manager().ConvertNecklaceStatName(arg);
    });
    // From here on the code arguments are handed over as they are: JSON is not recognised, so a
    // view must first be encoded with the matching Convert call.
    calls.Bind("GetWeaponIsWear",
               [](const std::string& code) { return Manager().GetWeaponIsWear(code); });
    calls.Bind("GetNecklaceIsWear",
               [](const std::string& code) { return Manager().GetNecklaceIsWear(code); });
    calls.Bind("GetWeaponGrade",
               [](const std::string& code) { return Manager().GetWeaponGrade(code); });
    calls.Bind("GetWeaponLevel",
               [](const std::string& code) { return Manager().GetWeaponLevel(code); });
    calls.Bind("GetEtcIndex", [](const std::string& code) { return Manager().GetEtcIndex(code); });
    calls.Bind("SetWeaponIsWear",
               [](const std::string& code, bool v) { return Manager().SetWeaponIsWear(code, v); });
    calls.Bind("SetNecklaceIsWear", [](const std::string& code, bool v) {
        return Manager().SetNecklaceIsWear(code, v);
    });
    calls.Bind("SetWeaponIsLock",
               [](const std::string& code, bool v) { return Manager().SetWeaponIsLock(code, v); });
    // These two give the worn item itself or null, while the Index calls that follow pass on the
    // manager's number unchanged.
    calls.Bind("GetWearWeapon", [] { return OrNull(Manager().GetWearWeapon()); });
    calls.Bind("GetWearNecklace", [] { return OrNull(Manager().GetWearNecklace()); });
    calls.Bind("GetWearWeaponIndex", [] { return Manager().GetWearWeaponIndex(); });
    calls.Bind("GetWearNecklaceIndex", [] { return Manager().GetWearNecklaceIndex(); });
    // The stat name comes first, then grade, then level. The result is a float and goes through
    // Real to print in its short form.
    calls.Bind("GetWeaponStatValue", [](const std::string& name, int32_t grade, int32_t level) {
        return Real(Manager().GetWeaponStatValue(name, grade, level));
    });
    calls.Bind("GetNecklaceStatValue", [](const std::string& name, int32_t grade, int32_t level) {
        return Real(Manager().GetNecklaceStatValue(name, grade, level));
    });
    calls.Bind("GetRandomGrade", [] { return Manager().GetRandomGrade(); });
    calls.Bind("GetWeaponRandomStat", [] { return Manager().GetWeaponRandomStat(); });
    calls.Bind("GetNecklaceRandomStat", [] { return Manager().GetNecklaceRandomStat(); });
    calls.Bind("GetFieldWeaponLevel",
               [](int32_t boxLevel) { return Manager().GetFieldWeaponLevel(boxLevel); });
    calls.Bind("GetNecklaceLevel", [](int32_t grade) { return Manager().GetNecklaceLevel(grade); });
    // The level comes before the grade here, the reverse of GetWeaponStatValue. Null means that
    // the manager handed back no item.
    calls.Bind("AddRandomWeapon", [](int32_t level, int32_t grade) {
        return OrNull(Manager().AddRandomWeapon(level, grade));
    });
    calls.Bind("AddRandomNecklace", [](int32_t level, int32_t grade) {
        return OrNull(Manager().AddRandomNecklace(level, grade));
    });
    calls.Bind("GetEtcCount",
               [](const std::string& engName) { return Manager().GetEtcCount(engName); });
    calls.Bind("SetEtc", [](const std::string& engName, int32_t count) {
        return Manager().SetEtc(engName, count);
    });
    calls.Bind("AddTreasure",
               [](int32_t index, int32_t count) { return Manager().AddTreasure(index, count); });
    calls.Bind("GetTreasureIndex",
               [](int32_t curStage) { return Manager().GetTreasureIndex(curStage); });
    calls.Bind("GetSandbagTreasureIndex", [] { return Manager().GetSandbagTreasureIndex(); });
    // The braces without a return make this a call with no result, unlike AddTreasure, which
    // passes its result on.
    calls.Bind("AddJewel", [](int32_t jewelIndex, int32_t jewelLevel, int32_t count) {
        Manager().AddJewel(jewelIndex, jewelLevel, count);
    });
    calls.Bind("GetJewelIndex",
               [](const std::string& statName) { return Manager().GetJewelIndex(statName); });
    calls.Bind("GetJewelLastLevel",
               [](const std::string& code) { return Manager().GetJewelLastLevel(code); });
    calls.Bind("CheckOverUnion", [] { Manager().CheckOverUnion(); });
    calls.Bind("GetArmedCustomStatIndex", [](const std::string& code, int32_t index) {
        return Manager().GetArmedCustomStatIndex(code, index);
    });
    calls.Bind("GetArmedStatName", [](int32_t index) { return Manager().GetArmedStatName(index); });
    calls.Bind("GetArmedStatValue",
               [](int32_t index) { return Real(Manager().GetArmedStatValue(index)); });
}

// Binds the currency and price calls. The Add calls run for their effect and return nothing, while
// the Sub calls pass on the manager's answer. Gold is taken as a 64-bit amount; coins and both
// kinds of exp take 32 bits, so larger values do not fit their parameter.
void AddCurrencyAndPriceCalls(CallRegistry& calls) {
    calls.Bind("AddGold", [](int64_t value) { Manager().AddGold(value); });
    calls.Bind("SubGold", [](int64_t value) { return Manager().SubGold(value); });
    calls.Bind("AddCoin", [](int32_t value) { Manager().AddCoin(value); });
    calls.Bind("SubCoin", [](int32_t value) { return Manager().SubCoin(value); });
    calls.Bind("AddExp", [](int32_t value) { Manager().AddExp(value); });
    calls.Bind("SubExp", [](int32_t value) { return Manager().SubExp(value); });
    calls.Bind("AddExp2", [](int32_t value) { Manager().AddExp2(value); });
    calls.Bind("SubExp2", [](int32_t value) { return Manager().SubExp2(value); });
    calls.Bind("GetStat1Price",
               [](int32_t level, int32_t scale) { return Manager().GetStat1Price(level, scale); });
    calls.Bind("GetStat2Price", [](int32_t level) { return Manager().GetStat2Price(level); });
    calls.Bind("GetSkillPrice", [](int32_t level) { return Manager().GetSkillPrice(level); });
    // The union flag is the second argument here but the third in GetEquipReinforceRand, where
    // isRandUp sits between. Both flags are bools, so a mix-up there is not caught by type.
    calls.Bind("GetEquipReinforcePrice", [](int32_t reinforce, bool isUnion) {
        return Manager().GetEquipReinforcePrice(reinforce, isUnion);
    });
    calls.Bind("GetResetSkillPrice", [] { return Manager().GetResetSkillPrice(); });
    calls.Bind("IncreaseResetSkillNum", [] { Manager().IncreaseResetSkillNum(); });
    calls.Bind("GetJobStatUpPrice",
               [](int32_t level) { return Manager().GetJobStatUpPrice(level); });
    calls.Bind("GetWeaponSellPrice", [](int32_t grade, int32_t level) {
        return Manager().GetWeaponSellPrice(grade, level);
    });
    calls.Bind("GetEquipReinforceRand", [](int32_t reinforce, bool isRandUp, bool isUnion) {
        return Real(Manager().GetEquipReinforceRand(reinforce, isRandUp, isUnion));
    });
}

// Binds the calls about floors, boxes, dungeons and sandbag rewards. Those that take a stage and a
// level want the stage first. Integer results go out unchanged, and the float rates go through
// Real.
void AddFloorCalls(CallRegistry& calls) {
    calls.Bind("GetBoxLevel", [](int32_t curStage, int32_t level) {
        return Manager().GetBoxLevel(curStage, level);
    });
    calls.Bind("GetBoxHealth", [](int32_t curStage, int32_t level) {
        return Manager().GetBoxHealth(curStage, level);
    });
    calls.Bind("GetHealthStack", [](int32_t curStage, int32_t level) {
        return Manager().GetHealthStack(curStage, level);
    });
    calls.Bind("GetUndergroundScale",
               [](int64_t stack) { return Manager().GetUndergroundScale(stack); });
    calls.Bind("GetStageLimitStackDamage",
               [](int32_t curStage) { return Manager().GetStageLimitStackDamage(curStage); });
    calls.Bind("GetStageLimitDamage",
               [](int32_t curStage) { return Manager().GetStageLimitDamage(curStage); });
    calls.Bind("GetMaxStageFromLimitDamage", [] { return Manager().GetMaxStageFromLimitDamage(); });
    calls.Bind("GetDropGold", [](int32_t level) { return Manager().GetDropGold(level); });
    calls.Bind("GetExpRand", [](int32_t curStage) { return Real(Manager().GetExpRand(curStage)); });
    calls.Bind("GetWeaponDropRand", [] { return Real(Manager().GetWeaponDropRand()); });
    calls.Bind("GetStageBoxKorName",
               [](int32_t stage) { return Manager().GetStageBoxKorName(stage); });
    calls.Bind("GetDungeonBBossMaxHealth",
               [](int32_t grade) { return Manager().GetDungeonBBossMaxHealth(grade); });
    calls.Bind("GetDungeonBBossMaxHealthStack",
               [](int32_t grade) { return Manager().GetDungeonBBossMaxHealthStack(grade); });
    calls.Bind("GetDungeonBDropGold",
               [](int32_t grade) { return Manager().GetDungeonBDropGold(grade); });
    calls.Bind("GetSandbagReward1", [](int32_t rank) { return Manager().GetSandbagReward1(rank); });
    calls.Bind("GetSandbagReward2", [](int32_t rank) { return Manager().GetSandbagReward2(rank); });
    calls.Bind("GetSandbagReward3", [](int32_t rank) { return Manager().GetSandbagReward3(rank); });
    // Adding a kill does not apply the counts from here; a script that wants both steps makes both
    // calls.
    calls.Bind("AddBoxKillCount", [](int32_t level) { Manager().AddBoxKillCount(level); });
    calls.Bind("ApplyBoxKillCount", [] { Manager().ApplyBoxKillCount(); });
    // The limit is read after the update, so the answer is the recomputed maxInven and not the one
    // from before the call.
    calls.Bind("UpdateMaxInven", [] {
        Manager().UpdateMaxInven();
        return Manager().maxInven;
    });
}

// Binds the damage and speed formulas for equipment. WeaponArg and NecklaceArg let a script try a
// formula on a made-up item: {"weaponIndex":1,"reinforce":5} works without such a weapon being in
// the bag.
void AddEquipmentCalls(CallRegistry& calls) {
    calls.Bind("GetWeaponPerDamage", [](const std::string& w) {
        return Real(Manager().GetWeaponPerDamage(WeaponArg(w)));
    });
    calls.Bind("GetWeaponPerUnionDamage", [](const std::string& w) {
        return Real(Manager().GetWeaponPerUnionDamage(WeaponArg(w)));
    });
    calls.Bind("GetUnionScale",
               [](int32_t reinforce) { return Real(Manager().GetUnionScale(reinforce)); });
    calls.Bind("GetNecklacePerDamage", [](const std::string& n) {
        return Real(Manager().GetNecklacePerDamage(NecklaceArg(n)));
    });
    calls.Bind("GetNecklacePerUnionDamage", [](const std::string& n) {
        return Real(Manager().GetNecklacePerUnionDamage(NecklaceArg(n)));
    });
    calls.Bind("GetWeaponAttackSpeed",
               [](int32_t step) { return Real(Manager().GetWeaponAttackSpeed(step)); });
    calls.Bind("GetWeaponAttackRange",
               [](int32_t step) { return Real(Manager().GetWeaponAttackRange(step)); });
    calls.Bind("GetStatScale", [](int32_t index) { return Real(Manager().GetStatScale(index)); });
}

void AddRandomAndDisplayCalls(CallRegistry& calls) {
    calls.Bind("GetChance", [](float rand) { return Manager().GetChance(rand); });
    // Registered with Add because the number of weights varies, whereas the Bind lambdas have a
    // fixed parameter list. Arguments 70 20 10 become the vector {70, 20, 10} in the same order;
    // no arguments give an empty vector.
    calls.Add("GetChanceArr", "weights in percent, any number",
              [](const std::vector<std::string>& args) {
                  std::vector<double> p;
                  for (const std::string& a : args) p.push_back(call_detail::ParseReal(a));
                  return Json(Manager().GetChanceArr(p));
              });
    calls.Bind("GetRandomLevel1to4",
               [](int32_t room) { return Manager().GetRandomLevel1to4(room); });
    // The abbreviation follows the stored option, as the options menu leaves it.
    calls.Bind("ToSimpleString", [](int64_t value) {
        GameManager& gm = Manager();
        // The reloaded option stays set in the manager after the call; it is not put back.
        gm.isSimpleString = gm.LoadIsSimpleString();
        return gm.ToSimpleString(value);
    });
    calls.Bind("GetGradeName", [](int32_t grade) { return Manager().GetGradeName(grade); });
    // The colour leaves as an array with one number per component, in the manager's order, each
    // shortened on its own.
    calls.Bind("GetGradeColor", [](int32_t grade, float opa) {
        Json out = Json::array();
        for (float c : Manager().GetGradeColor(grade, opa)) out.push_back(Real(c));
        return out;
    });
}

// Manager() throws first when there is no game, so the message here means that the game runs but
// holds no player.
Player& Character() {
    Player* player = Manager().player;
    if (!player) throw std::runtime_error("the game has no character");
    return *player;
}

// Binds the stat texts, which come from the manager, and the calls on the character, which go
// through Character() and fail without a player. Setting and ApplyStat act on the live character,
// so the stats section read afterwards reflects what they leave behind.
void AddStatCalls(CallRegistry& calls) {
    calls.Bind("GetStatName", [](const std::string& name) { return Manager().GetStatName(name); });
    calls.Bind("GetStatValueStr", [](const std::string& name, float value) {
        return Manager().GetStatValueStr(name, value);
    });
    calls.Bind("GetStatStepName", [](int32_t step) { return Manager().GetStatStepName(step); });
    calls.Bind("GetSkillCategoryKorName", [](int32_t categoryIndex) {
        return Manager().GetSkillCategoryKorName(categoryIndex);
    });
    calls.Bind("Setting", [](bool isInit) { Character().Setting(isInit); });
    calls.Bind("ApplyStat",
               [](const std::string& name, float value) { Character().ApplyStat(name, value); });
    calls.Bind("GetSkillCategoryPerDamage", [](int32_t categoryIndex) {
        return Real(Character().GetSkillCategoryPerDamage(categoryIndex));
    });
    calls.Bind("GetPerMaxDamage", [](int64_t dmg) { return Character().GetPerMaxDamage(dmg); });
}

// Every stat of the character by its key, with the basic damage and the health.
Json StatsState() {
    // Character() is avoided here because it throws; a state query made without a game or player
    // should answer null.
    const Player* p = GameManager::instance ? GameManager::instance->player : nullptr;
    if (!p) return nullptr;
    Json out = Json::object();
    for (const StatKey& row : StatTable::Rows()) {
        // Each row holds a pointer to a Player member in a variant, and the visitor picks the
        // handling by that pointer's type. A row holding monostate names no member and is left out
        // of the output.
        std::visit(
            [&](auto field) {
                // The branches must be constexpr: p->*field does not compile for monostate, so
                // that case has to be discarded, not just skipped at run time.
                if constexpr (std::is_same_v<decltype(field), float Player::*>) {
                    out[std::string(row.key)] = Real(p->*field);
                } else if constexpr (!std::is_same_v<decltype(field), std::monostate>) {
                    out[std::string(row.key)] = p->*field;
                }
            },
            row.field);
    }
    // Written after the table, so these values win if a row uses the same key.
    out["damage"] = p->damage;
    out["isStackDamage"] = p->isStackDamage;
    out["curHealth"] = p->curHealth;
    out["healthStack"] = p->healthStack;
    out["bringP"] = Real(p->bringP);
    return out;
}

}  // namespace

void RegisterNumbersConsole(Console& console) {
    CallRegistry& calls = console.calls();
    AddItemCodeCalls(calls);
    AddCurrencyAndPriceCalls(calls);
    AddFloorCalls(calls);
    AddEquipmentCalls(calls);
    AddRandomAndDisplayCalls(calls);
    AddStatCalls(calls);
    console.AddStateSection("stats", StatsState);
}

}  // namespace game
