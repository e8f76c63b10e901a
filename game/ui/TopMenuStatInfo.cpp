// The stat sheet of the top menu: every stat of the character, value text then label.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/data/DataTableManager.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/TopMenu.h"

namespace game {

namespace {

// Drives the stat sheet from one table, whose rows name a text, a stat key, a way to read the
// value and a way to show it. BuildStatInfoBox makes one text for each name from StatInfoNames,
// and UpdateStatInfoBox later writes to them by the same index, so the table's order binds the
// two. LineText picks the format for a row. Btn_StatInfoBox refreshes the sheet as it opens; after
// that the texts stay as they are until UpdateStatInfoBox runs again.
enum class Shown { Value, Added, Damage, Health, CheckInBuff };

struct StatLine {
    const char* txtName;
    const char* key;
    // A plain function pointer, which the table's lambdas can become because they capture nothing.
    // It is null in the Damage, Health and CheckInBuff rows; LineText calls it untested for Value
    // and Added, so those rows must supply one.
    float (*field)(const Player&);
    Shown shown;
};

// In the sheet's order. "Added": multipliers that start at 1 show what they add.
const std::vector<StatLine>& StatLines() {
    // Built on the first call and kept from then on, so the returned reference stays valid and
    // each caller sees the same order.
    static const std::vector<StatLine> lines = {
        {"damageTxt", "damage", nullptr, Shown::Damage},
        {"healthTxt", "health", nullptr, Shown::Health},
        {"perDamageTxt", "perDamage", [](const Player& p) { return p.perDamage; }, Shown::Added},
        {"attackRangeTxt", "attackRange", [](const Player& p) { return p.attackRange; },
         Shown::Value},
        {"criticalTxt", "critical", [](const Player& p) { return p.critical; }, Shown::Value},
        {"attackSpeedTxt", "attackSpeed", [](const Player& p) { return p.attackSpeed; },
         Shown::Value},
        {"criticalDamage", "criticalDamage", [](const Player& p) { return p.criticalDamage; },
         Shown::Value},
        {"moveSpeedTxt", "moveSpeed", [](const Player& p) { return p.moveSpeed; }, Shown::Value},
        {"skillCountTxt", "skillCount",
         [](const Player& p) { return static_cast<float>(p.skillCount); }, Shown::Value},
        {"cooltimeTxt", "cooltime", [](const Player& p) { return p.cooltime; }, Shown::Value},
        {"skillRangeTxt", "skillRange", [](const Player& p) { return p.skillRange; }, Shown::Added},
        {"skillChanceTxt", "skillChance", [](const Player& p) { return p.skillChance; },
         Shown::Added},
        {"addGoldTxt", "addGold", [](const Player& p) { return p.addGold; }, Shown::Added},
        {"visionTxt", "vision", [](const Player& p) { return p.vision; }, Shown::Value},
        {"magnetTxt", "magnet", [](const Player& p) { return p.magnet; }, Shown::Value},
        {"perStrengthTxt", "perStrength", [](const Player& p) { return p.perStrength; },
         Shown::Added},
        {"perCharmTxt", "perCharm", [](const Player& p) { return p.perCharm; }, Shown::Added},
        {"perEyesightTxt", "perEyesight", [](const Player& p) { return p.perEyesight; },
         Shown::Added},
        {"perSkillDamageTxt", "perSkillDamage", [](const Player& p) { return p.perSkillDamage; },
         Shown::Added},
        {"dodgeTxt", "dodge", [](const Player& p) { return p.dodge; }, Shown::Value},
        {"strengthTxt", "strength",
         [](const Player& p) { return static_cast<float>(p.statStrength); }, Shown::Value},
        {"charmTxt", "charm", [](const Player& p) { return static_cast<float>(p.statCharm); },
         Shown::Value},
        {"eyesightTxt", "eyesight",
         [](const Player& p) { return static_cast<float>(p.statEyesight); }, Shown::Value},
        {"perPhysicsSkillDamage", "perPhysicsSkillDamage",
         [](const Player& p) { return p.perPhysicsSkillDamage; }, Shown::Added},
        {"perElectricSkillDamage", "perElectricSkillDamage",
         [](const Player& p) { return p.perElectricSkillDamage; }, Shown::Added},
        {"perFlameSkillDamage", "perFlameSkillDamage",
         [](const Player& p) { return p.perFlameSkillDamage; }, Shown::Added},
        {"perIceSkillDamage", "perIceSkillDamage",
         [](const Player& p) { return p.perIceSkillDamage; }, Shown::Added},
        {"perEarthSkillDamage", "perEarthSkillDamage",
         [](const Player& p) { return p.perEarthSkillDamage; }, Shown::Added},
        {"perEquipDamageTxt", "perEquipDamage", [](const Player& p) { return p.perEquipDamage; },
         Shown::Added},
        {"checkInBuffTxt", "", nullptr, Shown::CheckInBuff},
    };
    return lines;
}

// The day's check-in buff of the account; row 0 (or none) is no buff.
std::string CheckInBuffText(GameManager& gm) {
    // With no FirebaseManager the row counts as 0, which gives the text for no buff.
    const int32_t row =
        FirebaseManager::instance ? FirebaseManager::instance->userInfo.randomBuff : 0;
    const std::vector<CheckInBuff>& rows = DataTableManager::instance->checkInBuffDT;
    // Row 0 is refused even though the table may hold it, and so is a row past the end: with 10
    // rows, 1 to 9 are accepted.
    if (row <= 0 || static_cast<size_t>(row) >= rows.size()) return "랜덤버프 없음";
    const CheckInBuff& buff = rows[static_cast<size_t>(row)];
    // The colour tags wrap the value and the stat's name, leaving the words around them in the
    // text's own colour.
    return "랜덤버프 <color=#ffffff>" + gm.GetStatValueStr(buff.statName, buff.statValue) +
           gm.GetStatName(buff.statName) + "</color> 적용 중";
}

std::string LineText(GameManager& gm, const Player& p, const StatLine& line) {
    switch (line.shown) {
        case Shown::Damage:
            // Stacked damage is printed as the plain number with a T, so 12 gives "12T"; otherwise
            // the digits are grouped.
            return (p.isStackDamage ? std::to_string(p.damage) + "T" : GroupThousands(p.damage)) +
                   gm.GetStatName("damage");
        case Shown::Health:
            return std::to_string(p.maxHealth) + gm.GetStatName("health");
        case Shown::Added:
            // A multiplier of 1.25 is passed on as 0.25, and one still at its starting 1 as 0.
            return gm.GetStatValueStr(line.key, line.field(p) - 1.0f) + gm.GetStatName(line.key);
        case Shown::Value:
            return gm.GetStatValueStr(line.key, line.field(p)) + gm.GetStatName(line.key);
        case Shown::CheckInBuff:
            return CheckInBuffText(gm);
    }
    // Each kind returns inside the switch; this line serves only a value outside the enum.
    return "";
}

}  // namespace

std::vector<std::string> TopMenu::StatInfoNames() {
    std::vector<std::string> names;
    for (const StatLine& line : StatLines()) names.emplace_back(line.txtName);
    return names;
}

void TopMenu::Btn_StatInfoBox() {
    // The new state is worked out once, before anything changes, so the sound, the visibility and
    // the refresh all agree on it.
    const bool open = !statInfoBox->activeSelf();
    SoundManager::instance->PlayEffect(open ? 1 : 0);
    statInfoBox->SetActive(open);
    if (open) UpdateStatInfoBox();
}

void TopMenu::UpdateStatInfoBox() {
    // The manager and its player are used untested, so both must exist before the sheet is opened.
    GameManager& gm = *GameManager::instance;
    const auto& lines = StatLines();
    // The loop is bounded by the table, not by statInfoTxt, so BuildStatInfoBox must already have
    // made a text for every row.
    for (size_t i = 0; i < lines.size(); ++i)
        statInfoTxt[i]->text = LineText(gm, *gm.player, lines[i]);
}

}  // namespace game
