// The worn skill objects of the character.
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/Player.h"
#include "game/combat/SkillObject.h"
#include "game/data/DataTableManager.h"

namespace game {

// A slot value outside the table, such as -1, is skipped, so an empty slot costs nothing. New
// objects are appended without clearing the list: calling this twice without DestorySkillObject
// between leaves two sets in play.
void Player::SpawnSkillObject() {
    int32_t rows = static_cast<int32_t>(DataTableManager::instance->skillDT.size());
    for (int32_t row : {playerDT.wearSkill1, playerDT.wearSkill2, playerDT.wearSkill3}) {
        if (row < 0 || row >= rows) continue;
        engine::Node& n = scene().Instantiate("Prefabs/Skill/SkillObject" + std::to_string(row),
                                              nullptr, node().transform.position);
        SkillObject* skill = n.GetComponent<SkillObject>();
        skill->Setting(row, playerDT.skillList[static_cast<size_t>(row)]);
        skillObjectList.push_back(skill);
    }
}

// Effects are torn down while the list still holds their pointers. The isStun, isSlow and
// isImmortal flags stay as they are; ClearStates resets them in an init Setting.
void Player::DestorySkillObject() {
    for (SkillObject* skill : skillObjectList) skill->DestorySkillEffect();
    skillObjectList.clear();
    OnAttack.Clear();
    OnCritical.Clear();
    OnAnyDamage.Clear();
    iEnumStun.Stop();
    iEnumSlow.Stop();
    iEnumImmortal.Stop();
    SetKeyword("HITEFFECT_ON", false);
}

}  // namespace game
