/*
 * Registers the builders for the combat scene's objects under their "Prefabs/..." paths. Each
 * registration stores a function that dresses an empty node with pictures, colliders and
 * components, so nothing is built until a template is used. Small helpers cover the repeated
 * shapes: boxes, loot, effects and skills differ only in component type, picture or duration.
 * RegisterCombatTemplates is the single entry point and must run before any of these paths is
 * requested.
 */
#include "game/templates/CombatTemplates.h"

#include <string>

#include "engine/physics/Physics.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextSprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/Block.h"
#include "game/combat/Boom.h"
#include "game/combat/Box.h"
#include "game/combat/BoxMoney.h"
#include "game/combat/BoxWaffle.h"
#include "game/combat/Bullet.h"
#include "game/combat/Cannon.h"
#include "game/combat/CharacterRig.h"
#include "game/combat/Dummy.h"
#include "game/combat/Effect.h"
#include "game/combat/FloatingDamage.h"
#include "game/combat/FloatingGold.h"
#include "game/combat/LootingCoin.h"
#include "game/combat/LootingEquip.h"
#include "game/combat/LootingExp.h"
#include "game/combat/LootingGold.h"
#include "game/combat/LootingHealth.h"
#include "game/combat/Player.h"
#include "game/combat/PlayerJoystick.h"
#include "game/combat/PoolManager.h"
#include "game/combat/RandomBox.h"
#include "game/combat/Sand.h"
#include "game/combat/SkillObject0.h"
#include "game/combat/SkillObject1.h"
#include "game/combat/SkillObject10.h"
#include "game/combat/SkillObject11.h"
#include "game/combat/SkillObject12.h"
#include "game/combat/SkillObject13.h"
#include "game/combat/SkillObject2.h"
#include "game/combat/SkillObject3.h"
#include "game/combat/SkillObject4.h"
#include "game/combat/SkillObject5.h"
#include "game/combat/SkillObject6.h"
#include "game/combat/SkillObject7.h"
#include "game/combat/SkillObject8.h"
#include "game/combat/SkillObject9.h"
#include "game/combat/SoundManager.h"
#include "game/combat/Trap.h"
#include "game/combat/Tunnel.h"
#include "game/combat/Turret.h"
#include "game/core/SceneLayout.h"
#include "game/ui/CanvasOrder.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace {

using engine::Node;
using engine::Templates;

// Returns the new renderer so that callers can set its sorting order or reach its node in the same
// expression.
engine::SpriteRenderer& Picture(Node& node, const std::string& path, engine::Vec2 size = {1, 1}) {
    return node.AddComponent<engine::SpriteRenderer>(path, size);
}

// Creates the child in the parent's own scene and returns its renderer, not the node; callers that
// need the node go through node().
engine::SpriteRenderer& ChildPicture(Node& parent, const char* name, const std::string& path,
                                     engine::Vec2 size = {1, 1}) {
    return Picture(parent.scene().CreateNode(name, &parent), path, size);
}

// A field object the character cannot walk through. The pool places field objects while they
// are switched off and nothing moves them in the field.
void Solid(Node& node, float size) {
    node.layer = SceneLayout::kFieldLayer;
    auto& c = node.AddComponent<engine::BoxCollider>();
    c.size = {size, size};
    c.isStatic = true;
}

// The counterpart of Solid for things the character walks onto: the collider is a trigger, so it
// reports contact without blocking, and it sits on the passage layer instead of the field layer.
void Sensor(Node& node, float size) {
    node.layer = SceneLayout::kPassageLayer;
    auto& c = node.AddComponent<engine::BoxCollider>();
    c.size = {size, size};
    c.isTrigger = true;
    c.isStatic = true;
}

void RegisterManagers(Templates& t) {
    t.Register("Prefabs/SoundManager", [](Node& n) { n.AddComponent<SoundManager>(); });
    t.Register("Prefabs/ObjectPool", [](Node& n) { n.AddComponent<PoolManager>(); });
    // The joystick, and over the field the thumb's place on it.
    t.Register("Prefabs/UI/PlayerJoystick", [](Node& n) {
        // The joystick gets a canvas of its own, ordered by canvas_order::kHud, before the view is
        // created inside it.
        UiLayout::MakeCanvas(n, canvas_order::kHud);
        n.AddComponent<PlayerJoystick>();
        auto& view = engine::ui::MakeFill(n, "floatingJoystick")
                         .AddComponent<engine::ui::FloatingJoystick>();
        view.baseSprite = "Sprite/UI/JoystickBase";
        view.knobSprite = "Sprite/UI/JoystickKnob";
    });
}

// The body hangs under CharRoot while the physics sits on the top node, so the picture can be
// handled apart from the collider. Player is added last, when the rig and the pictures are in
// place.
void RegisterPlayer(Templates& t) {
    t.Register("Prefabs/Player", [](Node& n) {
        engine::Scene& s = n.scene();
        n.tag = "Player";
        n.layer = SceneLayout::kPlayerLayer;
        n.AddComponent<engine::Rigidbody>();
        n.AddComponent<engine::CircleCollider>().radius = 0.3f;
        // The group sorts the character's pictures as one unit against the rest of the scene, so
        // the order of -1 below only puts the range picture behind the other parts of the same
        // character.
        n.AddComponent<engine::SortingGroup>();
        Node& root = s.CreateNode("CharRoot", &n);
        Picture(root, "Sprite/Player/Body");
        root.AddComponent<CharacterRig>().BuildSlots();
        ChildPicture(n, "DirSpr", "Sprite/Player/Dir", {0.6f, 0.6f});
        ChildPicture(n, "AttackRangSpr", "Sprite/Player/AttackRange").sortingOrder = -1;
        // The two direction pointers and the job effect start inactive and stay hidden until
        // something switches their nodes on.
        ChildPicture(n, "TreasureDirSpr", "Sprite/Player/TreasureDir").node().SetActive(false);
        ChildPicture(n, "PortalDirSpr", "Sprite/Player/PortalDir").node().SetActive(false);
        ChildPicture(n, "JobEffect", "Sprite/Player/JobAura").node().SetActive(false);
        n.AddComponent<Player>();
    });
}

// A cracked box wears its cracks on a child, drawn over it and shown once it is hurt.
template <class T>
void RegisterBox(Templates& t, const char* path, const char* sprite, bool cracks = false) {
    // The lambda keeps the bare `sprite` pointer and runs long after this call, so the text must
    // live as long as the templates do. The callers pass string literals, which do.
    t.Register(path, [sprite, cracks](Node& n) {
        Picture(n, sprite);
        Solid(n, 0.9f);
        // Only the renderer is disabled here, not the node, so the child stays active and showing
        // the cracks takes just the `enabled` flag.
        if (cracks) ChildPicture(n, "Crack", "Sprite/Box/Crack1").enabled = false;
        n.AddComponent<T>();
    });
}

// Block, Boom, Turret and Cannon get a solid collider and stop the character. Trap and Bullet get
// no collider here, and Tunnel gets a trigger.
void RegisterHazards(Templates& t) {
    t.Register("Prefabs/Block", [](Node& n) {
        Picture(n, "Sprite/Field/Block");
        Solid(n, 1.0f);
        n.AddComponent<Block>();
    });
    t.Register("Prefabs/Boom", [](Node& n) {
        // The Boom wears the same picture and the same 0.9 collider as the ordinary box, so the
        // two look alike in the field.
        Picture(n, "Sprite/Box/BOX1");
        Solid(n, 0.9f);
        n.AddComponent<Boom>();
    });
    t.Register("Prefabs/Trap", [](Node& n) {
        // A strongly negative order keeps the trap, and likewise the tunnel, beneath whatever
        // stands on the floor.
        Picture(n, "Sprite/Field/Trap").sortingOrder = -1000;
        n.AddComponent<Trap>();
    });
    t.Register("Prefabs/Turret", [](Node& n) {
        // The root carries no picture of its own; base and barrel are separate children, so one
        // can be moved or turned without the other.
        ChildPicture(n, "Spr1", "Sprite/Field/TurretBase");
        ChildPicture(n, "Spr2", "Sprite/Field/TurretBarrel", {0.6f, 0.6f});
        Solid(n, 0.9f);
        n.AddComponent<Turret>();
    });
    t.Register("Prefabs/Cannon", [](Node& n) {
        ChildPicture(n, "Spr1", "Sprite/Field/CannonBase");
        ChildPicture(n, "Spr2", "Sprite/Field/CannonBarrel", {0.7f, 0.7f});
        ChildPicture(n, "FireEffect", "Sprite/Effect/CannonFire", {0.5f, 0.5f})
            .node()
            .AddComponent<Effect>();
        ChildPicture(n, "BallShadow", "Sprite/Field/BallShadow", {2, 2});
        Solid(n, 0.9f);
        n.AddComponent<Cannon>();
    });
    t.Register("Prefabs/Bullet", [](Node& n) {
        // The orders used here form layers: floor pieces at -1000, bullets at 1000, loot from
        // 20000, effects at 25000 and floating texts at 30000. A new template should take its
        // place in this ladder.
        Picture(n, "Sprite/Field/Bullet", {0.3f, 0.3f}).sortingOrder = 1000;
        n.AddComponent<Bullet>();
    });
    t.Register("Prefabs/Tunnel", [](Node& n) {
        Picture(n, "Sprite/Field/Tunnel").sortingOrder = -1000;
        ChildPicture(n, "ShinyE", "Sprite/Effect/Shiny");
        Sensor(n, 0.8f);
        n.AddComponent<Tunnel>();
    });
}

void RegisterTexts(Templates& t) {
    // Shared by both floating texts. The templates below capture it by copy, because this local
    // variable is gone when they run.
    auto text = [](Node& n) {
        Node& child = n.scene().CreateNode("Text", &n);
        child.AddComponent<engine::TextSprite>().sortingOrder = 30000;
    };
    t.Register("Prefabs/FloatingDamage", [text](Node& n) {
        text(n);
        n.AddComponent<FloatingDamage>();
    });
    t.Register("Prefabs/FloatingGold", [text](Node& n) {
        text(n);
        n.AddComponent<FloatingGold>();
    });
}

// As with the boxes, `sprite` is kept as a bare pointer and must be a string that outlives the
// templates.
template <class T>
void RegisterLoot(Templates& t, const char* path, const char* sprite) {
    t.Register(path, [sprite](Node& n) {
        Picture(n, sprite, {0.4f, 0.4f}).sortingOrder = 20000;
        n.AddComponent<T>();
    });
}

void RegisterLoots(Templates& t) {
    RegisterLoot<LootingExp>(t, "Prefabs/LootingExp", "Sprite/Loot/Exp");
    // Both experience drops use the same component and differ only in path and picture, so the
    // code that spawns one chooses between them by path.
    RegisterLoot<LootingExp>(t, "Prefabs/LootingExp2", "Sprite/Loot/Exp2");
    RegisterLoot<LootingGold>(t, "Prefabs/LootingGold", "Sprite/Loot/Gold");
    RegisterLoot<LootingCoin>(t, "Prefabs/LootingCoin", "Sprite/Loot/Coin");
    RegisterLoot<LootingHealth>(t, "Prefabs/LootingHealth", "Sprite/Loot/Health");
    t.Register("Prefabs/LootingEquip", [](Node& n) {
        // One step above the other loot, which leaves 20000 free for its glow: the glow lies
        // directly behind the item.
        Picture(n, "Sprite/Loot/Equip", {0.5f, 0.5f}).sortingOrder = 20001;
        ChildPicture(n, "Glow", "Sprite/Loot/Glow").sortingOrder = 20000;
        n.AddComponent<LootingEquip>();
    });
}

// An effect plays for `duration` seconds after each activation (0: until switched off).
void RegisterEffect(Templates& t, const std::string& path, float duration) {
    // The path is captured by copy, since callers pass temporary strings that end with the call.
    t.Register(path, [path, duration](Node& n) {
        // Swaps the leading "Prefabs/" for "Sprite/", so "Prefabs/Effect/Hit" shows
        // "Sprite/Effect/Hit". The path must therefore start with that prefix, and the picture
        // must be stored under the matching name.
        Picture(n, "Sprite/" + path.substr(std::string("Prefabs/").size())).sortingOrder = 25000;
        n.AddComponent<Effect>().duration = duration;
    });
}

void RegisterEffects(Templates& t) {
    // Each name yields both a template path and a picture path, so an effect added here needs a
    // picture of the same name. All of them last one second.
    for (const char* name : {"Hit", "DestroyBox", "DestroyBoom", "DiePlayer", "AddHealth", "Trap",
                             "AddTreasure", "Firework", "AttackExplore", "AttackExplore2",
                             "CriticalExplore1", "CriticalExplore2", "CoolSkillExplore"}) {
        RegisterEffect(t, std::string("Prefabs/Effect/") + name, 1.0f);
    }
}

// Registers a pair for each skill: row 3 gives "Prefabs/Skill/SkillObject3", which holds only the
// logic component, and "Prefabs/Skill/Skill3", the effect that is seen. The row number is the only
// link between the two, so it must match the class given as T.
template <class T>
void RegisterSkill(Templates& t, int32_t row, float effectDuration) {
    const std::string index = std::to_string(row);
    t.Register("Prefabs/Skill/SkillObject" + index, [](Node& n) { n.AddComponent<T>(); });
    RegisterEffect(t, "Prefabs/Skill/Skill" + index, effectDuration);
}

void RegisterSkills(Templates& t) {
    RegisterSkill<SkillObject0>(t, 0, 0.3f);
    RegisterSkill<SkillObject1>(t, 1, 0.5f);
    RegisterSkill<SkillObject2>(t, 2, 0.5f);
    RegisterSkill<SkillObject3>(t, 3, 2.0f);  // flies its whole fan
    RegisterSkill<SkillObject4>(t, 4, 0.5f);
    RegisterSkill<SkillObject5>(t, 5, 0.0f);  // orbits until the skill goes
    RegisterSkill<SkillObject6>(t, 6, 0.8f);
    RegisterSkill<SkillObject7>(t, 7, 0.8f);
    RegisterSkill<SkillObject8>(t, 8, 0.5f);
    RegisterSkill<SkillObject9>(t, 9, 1.0f);
    RegisterSkill<SkillObject10>(t, 10, 0.8f);
    RegisterSkill<SkillObject11>(t, 11, 0.5f);
    RegisterSkill<SkillObject12>(t, 12, 1.0f);
    RegisterSkill<SkillObject13>(t, 13, 0.5f);
}

}  // namespace

void RegisterCombatTemplates(Templates& templates) {
    RegisterManagers(templates);
    RegisterPlayer(templates);
    // Only this box asks for the crack child; the other three are registered without it.
    RegisterBox<Box>(templates, "Prefabs/Box", "Sprite/Box/BOX1", true);
    RegisterBox<BoxMoney>(templates, "Prefabs/BoxMoney", "Sprite/Box/BoxMoney");
    RegisterBox<BoxWaffle>(templates, "Prefabs/BoxWaffle", "Sprite/Box/BoxWaffle");
    RegisterBox<RandomBox>(templates, "Prefabs/RandomBox", "Sprite/Box/RandomBox");
    RegisterHazards(templates);
    // Dummy and Sand bring their own builder functions, which are passed directly in place of a
    // lambda.
    templates.Register("Prefabs/Dummy", BuildDummy);
    templates.Register("Prefabs/Sand", BuildSand);
    RegisterTexts(templates);
    RegisterLoots(templates);
    RegisterEffects(templates);
    RegisterSkills(templates);
}

}  // namespace game
