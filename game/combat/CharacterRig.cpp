/*
 * Builds the rig's sprite layers and switches their pictures. BuildSlots must run before the slot
 * arrays hold renderers; until then Show ignores a null slot and Shown returns an empty string.
 */
#include "game/combat/CharacterRig.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace game {

void CharacterRig::Show(engine::SpriteRenderer* slot, const std::string& path) {
    if (!slot) return;
    slot->SetSprite(path);
    slot->enabled = !path.empty();
}

std::string CharacterRig::Shown(const engine::SpriteRenderer* slot) {
    return slot && slot->enabled ? slot->sprite() : std::string();
}

void CharacterRig::BuildSlots() {
    // One counter runs through all groups, so later calls draw in front: back takes 0, pants 1 to
    // 2, and weapons end at 16.
    int32_t order = 0;
    auto make = [&](auto& group, const char* name) {
        for (size_t i = 0; i < group.size(); ++i) {
            engine::Node& n = scene().CreateNode(std::string(name) + std::to_string(i), &node());
            auto& r = n.AddComponent<engine::SpriteRenderer>();
            r.sortingOrder = order++;
            r.enabled = false;
            group[i] = &r;
        }
    };
    // Back to front.
    make(back, "Back");
    make(pant, "Pant");
    make(cloth, "Cloth");
    make(armor, "Armor");
    make(hair, "Hair");
    make(weapon, "Weapon");
}

}  // namespace game
