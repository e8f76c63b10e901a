// The stat model: every stat of the character is rebuilt from the record and the tables, and
// every contribution goes through ApplyStat, which knows each stat by its key.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/combat/Player.h"
#include "game/combat/PlayerJoystick.h"
#include "game/combat/StatTable.h"
#include "game/core/GameManager.h"
#include "game/core/SafeIndex.h"
#include "game/core/Saturating.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/Weapon.h"
#include "game/data/DataTableManager.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Tutorial.h"

namespace game {

namespace {

// Record slots read here (PlayerDT::stat).
constexpr size_t kStrengthSlot = 0;
constexpr size_t kJobStatSlot = 10;
// Job 1 reads slot 14, job 3 slot 16.
constexpr size_t kJobSkillSlot = 13;  // + job number 1 … 3
// First of five slots in a row, 18 to 22, in the order of kCategories in ApplySecondTraining.
constexpr size_t kSecondTrainingSlot = 18;
constexpr size_t kSecondBasicSlot = 23;
// First of five slots in a row: armed slot s keeps its level in slot 24 + s.
constexpr size_t kArmedLevelSlot = 24;

// Compared with a strict greater-than, so the task is done at level 150.
constexpr int32_t kTutorialStrength = 149;  // the tutorial's task: more strength training than this
// 5,000,000 strength levels open two slots, 10,000,000 open all five; the count is clamped to
// kArmedSlots beyond that.
constexpr int32_t kStrengthPerArmedSlot = 2'000'000;
constexpr int32_t kArmedSlots = 5;
constexpr float kStackStart = 100'000.0f;  // p from which the damage (p x 10^8) reaches 10^13
constexpr int32_t kFirstBookWeapon = 30;   // weapons 30 … 33 give critical chance in the book
constexpr int32_t kLastBookWeapon = 33;

// Dishes, by row of the cooking table.
constexpr size_t kDishCookie = 0;        // moving speed
constexpr size_t kDishCracker = 2;       // vision
constexpr size_t kDishHamburger = 4;     // magnet
constexpr size_t kDishGrapefruit = 7;    // portal arrow
constexpr size_t kDishBanana = 8;        // treasure arrow
constexpr size_t kDishCheeseToast = 12;  // skill count
constexpr size_t kDishBaconToast = 13;   // moving speed for a day
constexpr size_t kDishMilk = 17;         // one more health for one trip
constexpr size_t kDishRibs = 26;         // slow resistance
constexpr size_t kDishLambRibs = 27;     // power magnet
constexpr size_t kDishPineapple = 28;    // vision
constexpr size_t kDishDragonFruit = 29;  // shining tunnels
constexpr size_t kDishWatermelon = 30;   // magnet

constexpr float kPowerMagnetPull = 20.0f;
constexpr float kPlainPull = 12.0f;
constexpr float kResistedSlowSpeed =
    0.0065f;  // the joystick's step while slowed, with the ribs dish

float Level(const std::vector<int32_t>& stat, size_t slot) {
    return static_cast<float>(ValueAt(stat, slot));
}

// Adds one contribution to the field a key feeds, then holds the field to the key's bound.
struct AddToField {
    Player& player;
    const StatKey& row;
    float value;

    // The row's bounds may be wider than the field's type, so they are narrowed to the type's
    // limits first. An int32_t sum of 3,000,000,000 under a wide bound comes out as 2,147,483,647
    // instead of wrapping.
    template <class Int>
    Int Bounded(int64_t sum) const {
        const double low = std::max<double>(row.low, std::numeric_limits<Int>::min());
        const double high = std::min<double>(row.high, std::numeric_limits<Int>::max());
        return static_cast<Int>(std::clamp<double>(static_cast<double>(sum), low, high));
    }

    // A key that is known but feeds no field: its value is dropped.
    void operator()(std::monostate) const {}
    // The value becomes a whole number on each call, so a fraction left over from one contribution
    // does not carry into the next. The addition is done in 64 bits, where two 32-bit numbers
    // cannot overflow.
    void operator()(int32_t Player::*field) const {
        player.*field = Bounded<int32_t>(int64_t{player.*field} + TruncInt(value));
    }
    void operator()(int64_t Player::*field) const {
        int64_t sum = 0;
        // An addition overflows only when both sides have the same sign, so the sign of the value
        // tells which end to stop at.
        if (__builtin_add_overflow(player.*field, TruncLong(value), &sum))
            sum = value > 0 ? INT64_MAX : INT64_MIN;
        player.*field = Bounded<int64_t>(sum);
    }
    void operator()(float Player::*field) const {
        // The bound applies after each contribution, so order matters: with a high bound of 2, a
        // field at 1 given +1.5 and then -1 ends at 1, not 1.5.
        player.*field = std::clamp(player.*field + value, row.low, row.high);
    }
};

// Brings the fields back to their bases so that a rebuild does not pile onto the last one.
// isInitSetting has to be set here, before the first ApplyStat, which reads it. The loop covers
// float and int32_t fields; an int64_t field needs a reset of its own, as damage has below.
void ResetStats(Player& p, bool isInit) {
    p.isInitSetting = isInit;
    p.healthStack = 0;
    p.maxHealth = 3;
    // Goes with the initOnly skip below and the one in ApplyStat: outside an init setting the
    // speed gets neither its base nor its contributions, so a rebuild does not add the dishes'
    // speed a second time.
    if (isInit) p.moveSpeed = 5.5f;
    for (const StatKey& row : StatTable::Rows()) {
        if (row.initOnly) continue;  // the moving speed keeps its value outside an init setting
        if (auto field = std::get_if<float Player::*>(&row.field)) p.** field = row.base;
        if (auto field = std::get_if<int32_t Player::*>(&row.field))
            p.** field = static_cast<int32_t>(row.base);
    }
    p.damage = 0;
    p.isStackDamage = false;
}

// Sets these flags both ways, so a dish that is gone switches its flag off. With the ribs the
// joystick's slowed step goes from its default 0.003 to 0.0065, still under its kNormalSpeed of
// 0.01.
void SetCookingFlags(Player& p, const std::vector<bool>& cooking) {
    p.isSlowResist = Owns(cooking, kDishRibs);
    p.isPowerMagnet = Owns(cooking, kDishLambRibs);
    p.isShinyTunnel = Owns(cooking, kDishDragonFruit);
    p.bringP = p.isPowerMagnet ? kPowerMagnetPull : kPlainPull;
    if (p.isSlowResist && PlayerJoystick::instance)
        PlayerJoystick::instance->SetSlowSpeed(kResistedSlowSpeed);
}

// Called for an init setting alone: a rebuild in the middle of a fight must not end a stun or
// bring a dead character back.
void ClearStates(Player& p) {
    p.isStun = false;
    p.isSlow = false;
    p.isImmortal = false;
    p.isDie = false;
}

// ApplyJob only switches skill flags on, so without this a change of job would keep the old job's
// skills. The stacks built up by those skills are lost on every rebuild too.
void ClearJobSkills(Player& p) {
    for (bool Player::*flag : {&Player::isJob1Skill1, &Player::isJob1Skill2, &Player::isJob1Skill3,
                               &Player::isJob1Skill4, &Player::isJob2Skill1, &Player::isJob2Skill2,
                               &Player::isJob2Skill3, &Player::isJob2Skill4, &Player::isJob3Skill1,
                               &Player::isJob3Skill2, &Player::isJob3Skill3}) {
        p.*flag = false;
    }
    p.job1Skill3Stack = 0;
    p.job2Skill1Stack = 0;
    p.job2Skill2Stack = 0;
}

// Slots 0 to 2 add their plain level; slots 3 to 8 add a hundredth per level, so level 50 gives
// 0.5. ComputeDamage and the charm and eyesight products in Setting read these sums, so training
// has to come before them.
void ApplyTraining(Player& p, const std::vector<int32_t>& stat) {
    p.ApplyStat("strength", Level(stat, 0));
    p.ApplyStat("charm", Level(stat, 1));
    p.ApplyStat("eyesight", Level(stat, 2));
    p.ApplyStat("perStrength", 0.01f * Level(stat, 3));
    p.ApplyStat("perCharm", 0.01f * Level(stat, 4));
    p.ApplyStat("perEyesight", 0.01f * Level(stat, 5));
    p.ApplyStat("perSkillDamage", 0.01f * Level(stat, 6));
    p.ApplyStat("perEquipDamage", 0.01f * Level(stat, 7));
    p.ApplyStat("perBasicDamage", 0.01f * Level(stat, 8));
}

// Slots open with the strength training; each adds its stat kind times its own level.
void ApplyArmedSlots(Player& p, GameManager& gm) {
    const PlayerDT& r = p.playerDT;
    const int32_t open =
        std::clamp(ValueAt(r.stat, kStrengthSlot) / kStrengthPerArmedSlot, 0, kArmedSlots);
    // The record holds several presets, and the chosen one supplies the code for all slots. An
    // index outside the list leaves the armed slots without effect.
    const int32_t preset = gm.LoadArmedCustomIndex();
    if (preset < 0 || static_cast<size_t>(preset) >= r.armedCustom.size()) return;
    const std::string& code = r.armedCustom[static_cast<size_t>(preset)];
    for (int32_t s = 0; s < open; ++s) {
        // Position s in the code gives the stat kind and slot 24 + s gives the level. The level
        // belongs to the slot, so it is the same whichever preset is chosen.
        const int32_t kind = gm.GetArmedCustomStatIndex(code, s);
        p.ApplyStat(gm.GetArmedStatName(kind),
                    gm.GetArmedStatValue(kind) * Level(r.stat, kArmedLevelSlot + s));
    }
}

// The day's check-in buff of the account; row 0 is the empty buff.
void ApplyCheckInBuff(Player& p, const std::vector<CheckInBuff>& rows) {
    // Without the account, or with a buff row outside the table, the buff is left out and the rest
    // of the rebuild goes on.
    if (!FirebaseManager::instance) return;
    const int32_t buff = FirebaseManager::instance->userInfo.randomBuff;
    if (buff < 0 || static_cast<size_t>(buff) >= rows.size()) return;
    p.ApplyStat(rows[static_cast<size_t>(buff)].statName,
                rows[static_cast<size_t>(buff)].statValue);
}

// Returns the worn weapon's kind (its table row's type), 0 without a weapon.
int32_t ApplyWornWeapon(Player& p, GameManager& gm, const std::optional<Weapon>& weapon,
                        const std::vector<WeaponDT>& rows) {
    if (!weapon) return 0;
    const bool known =
        weapon->weaponIndex >= 0 && static_cast<size_t>(weapon->weaponIndex) < rows.size();
    // A code naming a row the table lacks keeps its stats but has no steps or kind of its own.
    const WeaponDT* row = known ? &rows[static_cast<size_t>(weapon->weaponIndex)] : nullptr;
    // Weapon and necklace feed the same field, so their union scales add up before ComputeDamage
    // multiplies by the total.
    if (weapon->union_ > 0) p.ApplyStat("perUnionDamage", gm.GetUnionScale(weapon->reinforce));
    p.ApplyStat("perDamage", gm.GetWeaponPerDamage(*weapon));
    p.ApplyStat("attackSpeed", gm.GetWeaponAttackSpeed(row ? row->attackSpeedStep : 0));
    p.ApplyStat("attackRange", gm.GetWeaponAttackRange(row ? row->attackRangeStep : 0));
    // A key listed twice on the weapon is applied twice.
    for (const std::string& key : weapon->stat) {
        p.ApplyStat(key, gm.GetWeaponStatValue(key, weapon->grade, weapon->level));
    }
    // The kind is handed back instead of being used here because ApplyWeaponType scales finished
    // totals, which do not exist yet at this point.
    return row ? row->typeIndex : 0;
}

// Works like the weapon, but a necklace has no steps and no kind, so its table is not needed.
void ApplyWornNecklace(Player& p, GameManager& gm) {
    const std::optional<Necklace> necklace = gm.GetWearNecklace();
    if (!necklace) return;
    if (necklace->union_ > 0) p.ApplyStat("perUnionDamage", gm.GetUnionScale(necklace->reinforce));
    p.ApplyStat("perDamage", gm.GetNecklacePerDamage(*necklace));
    for (const std::string& key : necklace->stat) {
        p.ApplyStat(key, gm.GetNecklaceStatValue(key, necklace->grade, necklace->level));
    }
}

// Summed per key first, keys in the order they first appear, then each sum applied once.
void ApplyTreasures(Player& p, const std::vector<TreasureDT>& rows) {
    // Summing first lets the bound and the conversion to a whole number act once on the total: two
    // treasures giving 0.5 each to a whole-number stat count as 1 rather than as two lost halves.
    const std::vector<int32_t>& owned = p.playerDT.treasureList;
    // The keys are views into the table rows, not copies, so the rows must stay unchanged until
    // the sums are applied. A vector with a linear search keeps the order of first appearance,
    // which a map would not.
    std::vector<std::pair<std::string_view, float>> sums;
    for (size_t i = 0; i < rows.size() && i < owned.size(); ++i) {
        if (owned[i] <= 0) continue;
        const float contribution = rows[i].statValue * static_cast<float>(owned[i]);
        auto sum = std::find_if(sums.begin(), sums.end(),
                                [&](const auto& s) { return s.first == rows[i].statName; });
        if (sum == sums.end()) {
            sums.emplace_back(rows[i].statName, contribution);
        } else {
            sum->second = sum->second + contribution;
        }
    }
    for (const auto& [key, sum] : sums) p.ApplyStat(key, sum);
}

// Box levels give 0.01 gold each, so 250 levels in total add 2.5. The levels are summed in 64 bits
// before the conversion to float.
void ApplyBooks(Player& p) {
    const PlayerDT& r = p.playerDT;
    int64_t boxLevels = 0;
    for (int32_t level : r.boxKillLevel) boxLevels += level;
    p.ApplyStat("addGold", 0.01f * static_cast<float>(boxLevels));
    // The weapon book: the last four kinds give critical chance, the others critical damage.
    int64_t criticalBooks = 0;
    int64_t damageBooks = 0;
    for (size_t i = 0; i < r.weaponBookLevel.size(); ++i) {
        // The range is fixed at 30 to 33, so a book at index 34 or later would count towards
        // critical damage.
        const bool isCriticalBook = static_cast<int32_t>(i) >= kFirstBookWeapon &&
                                    static_cast<int32_t>(i) <= kLastBookWeapon;
        (isCriticalBook ? criticalBooks : damageBooks) += r.weaponBookLevel[i];
    }
    // Ten levels of damage books add 2 critical damage, while ten levels of critical books add 0.1
    // critical chance.
    p.ApplyStat("criticalDamage", 0.2f * static_cast<float>(damageBooks));
    p.ApplyStat("critical", 0.01f * static_cast<float>(criticalBooks));
}

// A jewel kind adds its value times the highest level held. Kinds not held add nothing at all,
// so that they do not apply a bound early (the bare attack speed must still read 1).
void ApplyJewels(Player& p, GameManager& gm, const std::vector<JewelDT>& rows) {
    const std::vector<std::string>& counts = p.playerDT.jewelCount;
    for (size_t j = 0; j < rows.size() && j < counts.size(); ++j) {
        const int32_t level = gm.GetJewelLastLevel(counts[j]);
        // Adding 0 is not harmless: AddToField clamps the field even when the value changes
        // nothing.
        if (level > 0) p.ApplyStat(rows[j].statName, rows[j].statValue * static_cast<float>(level));
    }
}

// Owning a costume is enough, worn or not: four of them give 0.2. The worn ones matter to
// ShowSkins.
void ApplyCostumes(Player& p) {
    for (bool owned : p.playerDT.dressList) {
        if (owned) p.ApplyStat("addGold", 0.05f);
    }
}

// Dishes for the same stat stack: the three magnet dishes together give 5.3, before the bound. The
// two speed dishes take the base 5.5 to 10, in an init setting alone. The arrow flags are only
// switched on here, which is why Setting clears them beforehand.
void ApplyDishes(Player& p) {
    const std::vector<bool>& c = p.playerDT.cookingList;
    if (Owns(c, kDishCookie)) p.ApplyStat("moveSpeed", 2.5f);
    if (Owns(c, kDishCracker)) p.ApplyStat("vision", 1.5f);
    if (Owns(c, kDishHamburger)) p.ApplyStat("magnet", 0.3f);
    if (Owns(c, kDishGrapefruit)) p.isPortalDir = true;
    if (Owns(c, kDishBanana)) p.isTreasureDir = true;
    if (Owns(c, kDishCheeseToast)) p.ApplyStat("skillCount", 1);
    if (Owns(c, kDishBaconToast)) p.ApplyStat("moveSpeed", 2);
    if (Owns(c, kDishMilk)) p.ApplyStat("maxHealth", 1);
    if (Owns(c, kDishLambRibs)) p.ApplyStat("magnet", 3);
    if (Owns(c, kDishPineapple)) p.ApplyStat("vision", 2);
    if (Owns(c, kDishWatermelon)) p.ApplyStat("magnet", 2);
}

// What each job level adds, level 1 first: the first stat, the second stat or a skill flag.
enum class JobStep { STAT1, STAT2, SKILL1, SKILL2, SKILL3, SKILL4 };
// A job at level 4 has the first four steps: three times the first stat and the first skill. At
// level 10 it has three of each stat and all four skills.
constexpr std::array<JobStep, 10> kJobSteps = {
    JobStep::STAT1, JobStep::STAT1, JobStep::SKILL1, JobStep::STAT1, JobStep::SKILL2,
    JobStep::STAT2, JobStep::STAT2, JobStep::SKILL3, JobStep::STAT2, JobStep::SKILL4};

using JobSkills = std::array<bool Player::*, 4>;
// Indexed by job number minus one, in the same order as kJobAuraColors. Only the fourth entry may
// be null: ApplyJobSkill4 tests it, while ApplyJob uses the first three unchecked.
const std::array<JobSkills, 3> kJobSkills = {{
    {&Player::isJob1Skill1, &Player::isJob1Skill2, &Player::isJob1Skill3, &Player::isJob1Skill4},
    {&Player::isJob2Skill1, &Player::isJob2Skill2, &Player::isJob2Skill3, &Player::isJob2Skill4},
    {&Player::isJob3Skill1, &Player::isJob3Skill2, &Player::isJob3Skill3,
     nullptr},  // job 3's last level is stats
}};
// Yellow, green and blue for jobs 1, 2 and 3.
const std::array<engine::Color, 3> kJobAuraColors = {{{1, 1, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}};

// Job 3 has no fourth flag and takes this path's stats instead. Its moving speed counts in an init
// setting alone.
void ApplyJobSkill4(Player& p, bool Player::*flag) {
    if (flag) {
        p.*flag = true;
        return;
    }
    p.ApplyStat("moveSpeed", 3);
    p.ApplyStat("magnet", 4);
}

void ApplyJob(Player& p, int32_t job, const std::vector<JobDT>& rows) {
    // Switched before the range check, so that job 0, no job, turns the aura off before the
    // function returns.
    if (p.jobEffect) p.jobEffect->SetActive(job != 0);
    if (job < 1 || job > 3 || static_cast<size_t>(job) > rows.size()) return;
    const JobDT& row = rows[static_cast<size_t>(job - 1)];
    const JobSkills& skills = kJobSkills[static_cast<size_t>(job - 1)];
    p.jobEffectColor = kJobAuraColors[static_cast<size_t>(job - 1)];
    const int32_t level = ValueAt(p.playerDT.stat, kJobSkillSlot + static_cast<size_t>(job));
    // The level is capped at the ten steps, so a higher one adds nothing more and a level of 0
    // adds nothing at all.
    for (int32_t i = 0; i < std::min<int32_t>(level, static_cast<int32_t>(kJobSteps.size())); ++i) {
        switch (kJobSteps[static_cast<size_t>(i)]) {
            case JobStep::STAT1:
                p.ApplyStat(row.statName1, row.statValue1);
                break;
            case JobStep::STAT2:
                p.ApplyStat(row.statName2, row.statValue2);
                break;
            case JobStep::SKILL1:
                p.*skills[0] = true;
                break;
            case JobStep::SKILL2:
                p.*skills[1] = true;
                break;
            case JobStep::SKILL3:
                p.*skills[2] = true;
                break;
            case JobStep::SKILL4:
                ApplyJobSkill4(p, skills[3]);
                break;
        }
    }
}

// The order of the keys ties slots 18 to 22 to the categories 1 to 5 of GetSkillCategoryPerDamage.
// Level 100 adds 0.2 to a category; the basic attack in slot 23 gains 0.04 per level.
void ApplySecondTraining(Player& p) {
    static constexpr std::array<const char*, 5> kCategories = {
        "perPhysicsSkillDamage2", "perElectricSkillDamage2", "perFlameSkillDamage2",
        "perIceSkillDamage2", "perEarthSkillDamage2"};
    const std::vector<int32_t>& stat = p.playerDT.stat;
    for (size_t i = 0; i < kCategories.size(); ++i) {
        p.ApplyStat(kCategories[i], 0.002f * Level(stat, kSecondTrainingSlot + i));
    }
    p.ApplyStat("perBasicDamage2", 0.04f * Level(stat, kSecondBasicSlot));
}

// Strength is multiplied by its training, damage and union factors, scaled down by 10^8. Below
// kStackStart the scale is undone: a power of 0.01 gives about 1,000,000 damage. From there on
// damage counts units of 10^12: a power of 250,000 gives 25, standing for 2.5 x 10^13. Whoever
// reads damage must therefore read isStackDamage with it.
void ComputeDamage(Player& p, GameManager& gm) {
    const float power = static_cast<float>(p.statStrength) * 1e-8f * p.perStrength *
                        gm.GetStatScale(0) * p.perDamage * p.perUnionDamage;
    if (power >= kStackStart) {
        p.isStackDamage = true;
        p.damage += TruncLong(power * 0.0001f);
    } else {
        p.isStackDamage = false;
        p.damage += TruncLong(power * 100'000'000.0f);
    }
}

// Each kind of weapon raises what the character already has of one stat.
void ApplyWeaponType(Player& p, int32_t typeIndex) {
    switch (typeIndex) {
        case 1:
            p.ApplyStat("skillChance", (p.skillChance - 1.0f) * 0.35f);
            break;
        case 2:
            p.ApplyStat("criticalDamage", (p.criticalDamage - 1.8f) * 0.35f);
            break;
        case 3:
            p.ApplyStat("skillRange", (p.skillRange - 1.0f) * 0.25f);
            break;
        case 4:
            p.ApplyStat("cooltime", (p.cooltime - 1.0f) * 0.2f);
            break;
        default:
            break;
    }
}

// The darkness mask follows the vision; a rebuild ends any hit flash still on the screen.
void ShowFieldOfView(const Player& p) {
    // Skipped where there is no canvas, so stats can be rebuilt without the interface.
    CanvasManager* canvas = CanvasManager::instance;
    if (!canvas) return;
    canvas->SetFieldOfViewScale(p.vision);
    if (canvas->hitScreenImg) canvas->hitScreenImg->node().SetActive(false);
}

// The worn weapon in the right hand and the two worn costumes.
void ShowSkins(Player& p, const std::optional<Weapon>& weapon, const std::vector<DressDT>& rows) {
    // All three slots are set on each rebuild, with an empty name where nothing is worn, so taking
    // an item off reaches SetSkin just as putting one on does.
    p.SetSkin(EnumSkin::WEAPON_R, weapon ? weapon->name : "");
    const std::vector<int32_t>& worn = p.playerDT.wearDressList;
    auto costume = [&](size_t slot) -> std::string {
        const int32_t row = ValueAt(worn, slot);
        return row >= 0 && static_cast<size_t>(row) < rows.size()
                   ? rows[static_cast<size_t>(row)].engName
                   : "";
    };
    p.SetSkin(EnumSkin::HELMET, costume(0));
    p.SetSkin(EnumSkin::CLOTH, costume(1));
}

// Reads the current area, so the arrows follow a change of area only at the next Setting. Outside
// the stage both are switched off, even with the dishes eaten.
void ShowDirectionArrows(Player& p, const GameManager& gm) {
    const bool onStage = gm.curArea == EnumArea::STAGE;
    if (p.portalDirSpr) p.portalDirSpr->SetActive(onStage && p.isPortalDir);
    if (p.treasureDirSpr) p.treasureDirSpr->SetActive(onStage && p.isTreasureDir);
}

}  // namespace

// Looks the key up and lets std::visit pick the AddToField overload for the field's type. An
// unknown key is dropped without a message, so a misspelled name in a table shows up as a missing
// bonus. Init-only stats are refused outside an init setting.
void Player::ApplyStat(std::string_view name, float value) {
    const StatKey* row = StatTable::Find(name);
    if (!row) return;
    if (row->initOnly && !isInitSetting) return;
    std::visit(AddToField{*this, *row, value}, row->field);
}

// Rebuilds in a fixed order: reset, contributions, then values derived from the totals, then what
// is shown. Adding a source means placing it before the steps that read its stat. With a manager
// missing it returns before touching anything.
void Player::Setting(bool isInit) {
    GameManager* gm = GameManager::instance;
    const DataTableManager* tables = DataTableManager::instance;
    if (!gm || !tables) return;  // no game to read the stats from
    ResetStats(*this, isInit);
    SetCookingFlags(*this, playerDT.cookingList);
    if (isInit) ClearStates(*this);
    ClearJobSkills(*this);
    isPortalDir = false;
    isTreasureDir = false;
    ApplyTraining(*this, playerDT.stat);
    ApplyArmedSlots(*this, *gm);
    ApplyCheckInBuff(*this, tables->checkInBuffDT);
    const std::optional<Weapon> weapon = gm->GetWearWeapon();
    const int32_t weaponType = ApplyWornWeapon(*this, *gm, weapon, tables->weaponDT);
    ApplyWornNecklace(*this, *gm);
    ApplyTreasures(*this, tables->treasureDT);
    ApplyBooks(*this);
    ApplyJewels(*this, *gm, tables->jewelDT);
    ApplyCostumes(*this);
    ApplyDishes(*this);
    ApplyStat("perMaxDamage", 0.002f * Level(playerDT.stat, kJobStatSlot));
    ApplyJob(*this, gm->LoadJobIndex(), tables->jobDT);
    // Comes after ApplyJob, which sets the flag, and before ApplyWeaponType, so that kind 3 scales
    // this range as well.
    if (isJob3Skill1) ApplyStat("skillRange", 0.3f);
    ApplySecondTraining(*this);
    // Reads strength and the damage factors as they stand; a contribution to them after this line
    // would not reach damage.
    ComputeDamage(*this, *gm);
    ApplyStat("attackSpeed", perCharm * static_cast<float>(statCharm) * gm->GetStatScale(1));
    // One eyesight product feeds both vision and magnet, each held to its own bound.
    const float sight = perEyesight * static_cast<float>(statEyesight) * gm->GetStatScale(2);
    ApplyStat("vision", sight);
    ApplyStat("magnet", sight);
    ApplyWeaponType(*this, weaponType);
    // Filled after the last contribution to maxHealth, so the extra health from the milk is
    // included. Other rebuilds leave the current health alone.
    if (isInit) curHealth = maxHealth;
    // The training room slows the attack to a quarter, past the usual lower bound.
    if (gm->curArea == EnumArea::TRAININGROOM) attackSpeed = attackSpeed * 0.25f;
    ShowFieldOfView(*this);
    SetAttackRangeSpr();
    ShowDirectionArrows(*this, *gm);
    ShowSkins(*this, weapon, tables->dressDT);
    if (ValueAt(playerDT.stat, kStrengthSlot) > kTutorialStrength)
        Tutorial::TaskDone(Tutorial::STRENGTH_150);
}

// Multiplies the two separate sums of a category: 1.5 and 1.2 give 1.8. A category outside 1 to 5
// is neutral.
float Player::GetSkillCategoryPerDamage(int32_t categoryIndex) const {
    switch (categoryIndex) {
        case 1:
            return perPhysicsSkillDamage * perPhysicsSkillDamage2;
        case 2:
            return perElectricSkillDamage * perElectricSkillDamage2;
        case 3:
            return perFlameSkillDamage * perFlameSkillDamage2;
        case 4:
            return perIceSkillDamage * perIceSkillDamage2;
        case 5:
            return perEarthSkillDamage * perEarthSkillDamage2;
        default:
            return 1.0f;
    }
}

// With a perMaxDamage of 1.5, a hit of 1,000 lands between 1,000 and 1,500. The product is a
// float, so large damage keeps about seven significant digits.
int64_t Player::GetPerMaxDamage(int64_t dmg) {
    const float factor = scene().random().Range(1.0f, perMaxDamage);
    return TruncLong(factor * static_cast<float>(dmg));
}

}  // namespace game
