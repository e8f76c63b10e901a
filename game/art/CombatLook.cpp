/*
 * Builds on templates that are already registered, changing how their nodes look but not how they
 * play. Decorate hands each path to Extend, which puts a wrapper in place of the factory; the
 * dressing functions then run for each node built from it, looking up parts by name and passing
 * over those they do not find. DecorateScene instead changes nodes that already exist, so it needs
 * the built scene. The two share nothing but the helpers' style of skipping what is absent.
 */
#include "game/art/CombatLook.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextSprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/art/CharacterArt.h"
#include "game/combat/BarrelAim.h"
#include "game/combat/Effect.h"
#include "game/combat/EffectFade.h"
#include "game/combat/Teleport.h"
#include "game/combat/TextShadow.h"
#include "game/core/GameManager.h"

namespace game {

namespace {

using engine::Node;
using engine::Vec2;

// Side of the passages' square pictures in world units; only the renderer's size takes it, so the
// node's own scale stays as it was.
constexpr float kPassageLook = 1.6f;

// Runs `extra` after the template's own factory.
void Extend(engine::Templates& templates, const std::string& path,
            std::function<void(Node&)> extra) {
    // A path without a template is passed over, and one registered after this call stays
    // undressed.
    if (!templates.Has(path)) return;
    // The old factory is copied out before the path is registered again. Looking it up inside the
    // wrapper would find the wrapper itself and call it without end.
    engine::Templates::Factory original = templates.Get(path);
    templates.Register(path, [original = std::move(original), extra = std::move(extra)](Node& n) {
        original(n);
        extra(n);
    });
}

// Null stands both for a missing node and for a node without a renderer, so callers need a single
// test.
engine::SpriteRenderer* RendererAt(Node& root, const char* path) {
    Node* n = root.Find(path);
    return n ? n->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Where each slot of the rig sits on the body (the body faces left unless turned), its size
// and its drawing order among the character's pictures.
struct SlotPlace {
    const char* name;
    Vec2 position, size;
    // Higher orders are drawn over lower ones; negative ones put a slot behind the slots at 1 and
    // up.
    int32_t order;
};

// A hat's lower edge rests just above the eyes.
constexpr Vec2 kHatSize{0.62f, 0.39f};
// Positions are centres, so half the height is added to the lower edge: the centre lies 0.06 +
// 0.195 = 0.255 above the head's centre.
constexpr float kHatY = CharacterArt::kHead.y + 0.06f + kHatSize.y / 2;
// Positions are relative to CharRoot and the names must match the rig's nodes. Weapon0's picture
// is 0.62 wide and its centre lies 0.17 left of and above the hand, which leaves the hand 0.31 -
// 0.17 = 0.14 inside the lower right corner, where the hilt is.
const SlotPlace kSlots[] = {
    {"Back0", {0.05f, -0.05f}, {0.8f, 0.8f}, -1},
    {"Pant0", {0, -0.32f}, {0.36f, 0.16f}, 1},
    {"Pant1", {0, -0.25f}, {0.4f, 0.08f}, 2},
    {"Cloth0",
     CharacterArt::kTorso,
     {CharacterArt::kTorsoSize.x + 0.04f, CharacterArt::kTorsoSize.y + 0.03f},
     3},
    {"Cloth1", CharacterArt::kHandLeft + Vec2{0.02f, 0.06f}, {0.16f, 0.2f}, 4},
    {"Cloth2", CharacterArt::kHandRight + Vec2{-0.02f, 0.06f}, {0.16f, 0.2f}, 5},
    {"Armor0", CharacterArt::kTorso, {0.46f, 0.34f}, 6},
    {"Armor1", CharacterArt::kHandLeft + Vec2{0.02f, 0.1f}, {0.22f, 0.2f}, 7},
    {"Armor2", CharacterArt::kHandRight + Vec2{-0.02f, 0.1f}, {0.22f, 0.2f}, 8},
    {"Hair0", CharacterArt::kHead + Vec2{0, 0.08f}, {0.56f, 0.42f}, 9},
    {"Hair1", {0, kHatY}, kHatSize, 10},
    {"Hair2", CharacterArt::kHead, {0.4f, 0.2f}, 11},
    {"Hair3", CharacterArt::kHead + Vec2{-0.05f, -0.09f}, {0.24f, 0.1f}, 12},
    // The weapon's hilt at the hand, its blade up and forward.
    {"Weapon0", CharacterArt::kHandLeft + Vec2{-0.17f, 0.17f}, {0.62f, 0.62f}, 13},
    {"Weapon1", CharacterArt::kHandLeft, {0.36f, 0.36f}, 14},
    {"Weapon2", CharacterArt::kHandRight + Vec2{-0.17f, 0.17f}, {0.62f, 0.62f}, -1},
    {"Weapon3", CharacterArt::kHandRight, {0.36f, 0.36f}, -1},
};

void DressRig(Node& character) {
    Node* root = character.Find("CharRoot");
    if (!root) return;
    for (const SlotPlace& slot : kSlots) {
        Node* n = root->Find(slot.name);
        auto* r = n ? n->GetComponent<engine::SpriteRenderer>() : nullptr;
        // A rig that lacks a slot, or has one without a renderer, still gets its other slots
        // placed.
        if (!r) continue;
        n->transform.position = {slot.position.x, slot.position.y, 0};
        r->size = slot.size;
        r->sortingOrder = slot.order;
    }
    // The ring is searched from the character rather than from CharRoot; -2 puts it beneath even
    // the slots at -1.
    if (auto* ring = RendererAt(character, "AttackRangSpr")) ring->sortingOrder = -2;
}

// An arrow that turns with its node but stands `reach` units out from the character's centre.
void PointOutward(Node& character, const char* name, float reach, float size) {
    // The arrow becomes a child shifted along the node's own x axis, so turning the node carries
    // it round a circle: with a reach of 0.62 and a quarter turn it stands at (0, 0.62) from the
    // node.
    auto* r = RendererAt(character, name);
    if (!r) return;
    // Only the renderer is switched off; the node itself must go on turning, as the child follows
    // it.
    r->enabled = false;
    Node& tip = character.scene().CreateNode("Arrow", &r->node());
    tip.transform.position = {reach, 0, 0};
    auto& arrow = tip.AddComponent<engine::SpriteRenderer>(r->sprite(), Vec2{size, size});
    // Above the highest slot order, 14, so equipment does not cover the arrow.
    arrow.sortingOrder = 20;
}

void DressCharacter(Node& character) {
    DressRig(character);
    PointOutward(character, "DirSpr", 0.62f, 0.3f);
    PointOutward(character, "TreasureDirSpr", 0.95f, 0.34f);
    PointOutward(character, "PortalDirSpr", 0.95f, 0.34f);
}

// The barrel reaches out from under the base so that its turn shows.
void AimBarrel(Node& gun, float barrelSize) {
    Node* barrel = gun.Find("Spr2");
    if (!barrel) return;
    if (auto* r = barrel->GetComponent<engine::SpriteRenderer>())
        r->size = {barrelSize, barrelSize};
    // The aim component sits on the gun and holds a plain pointer to the barrel, a node below it.
    // It is added even when the barrel has no renderer to resize.
    gun.AddComponent<BarrelAim>().barrel = barrel;
}

// The text is looked up before the shadow node exists, so the search cannot return the shadow's
// own TextSprite. The shadow starts without words of its own; TextShadow is given the original as
// its source.
void ShadeText(Node& floating) {
    auto* text = floating.GetComponentInChildren<engine::TextSprite>(true);
    if (!text) return;
    Node& n = floating.scene().CreateNode("Shadow", &floating);
    n.transform.position = {0.03f, -0.03f, 0};
    n.AddComponent<engine::TextSprite>().sortingOrder = text->sortingOrder - 1;
    n.AddComponent<TextShadow>().source = text;
}

// Every effect template, the skills' included, plays its picture.
void FadeEffects(engine::Templates& templates, std::string_view prefix) {
    for (const std::string& path : templates.PathsStartingWith(prefix)) {
        Extend(templates, path, [](Node& n) {
            // Whether a node has an Effect is known only once the factory has built it, so the
            // test is made here and not while the templates are being wrapped.
            if (n.GetComponent<Effect>()) n.AddComponent<EffectFade>();
        });
    }
}

}  // namespace

void CombatLook::Decorate(engine::Templates& templates) {
    Extend(templates, "Prefabs/Player", DressCharacter);
    Extend(templates, "Prefabs/Turret", [](Node& n) { AimBarrel(n, 1.6f); });
    Extend(templates, "Prefabs/Cannon", [](Node& n) { AimBarrel(n, 1.5f); });
    for (const char* text : {"Prefabs/FloatingDamage", "Prefabs/FloatingGold"})
        Extend(templates, text, ShadeText);
    FadeEffects(templates, "Prefabs/Effect/");
    FadeEffects(templates, "Prefabs/Skill/");
}

void CombatLook::DecorateScene(GameManager& gm) {
    // The passages' whirls spread past the areas that move the character.
    for (Node* passage :
         {gm.nextStagePortal, gm.tunnelLeaveTeleport ? &gm.tunnelLeaveTeleport->node() : nullptr}) {
        // Either passage may be null, and the tunnel's is held as a component, so its node is
        // taken only after the null test.
        auto* r = passage ? passage->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (r) r->size = {kPassageLook, kPassageLook};
    }
}

}  // namespace game
