/*
 * Fills the template registry with the menu screens and the slots shown in them. A screen goes
 * through UiLayout::RegisterScreen, which is given the component type, a path and a canvas order;
 * a slot is registered as a path with a builder function. Nothing is built at this point: a
 * builder runs on a fresh node when the path is instantiated.
 */
#include "game/templates/MenusTemplates.h"

#include "engine/scene/Templates.h"
#include "game/menus/Book.h"
#include "game/menus/BookSlot.h"
#include "game/menus/Chat.h"
#include "game/menus/ChatSlot.h"
#include "game/menus/Cooking.h"
#include "game/menus/CookingSlot.h"
#include "game/menus/DressRoom.h"
#include "game/menus/DressSlot.h"
#include "game/menus/Inventory.h"
#include "game/menus/ItemSlot.h"
#include "game/menus/JewelCountTxt.h"
#include "game/menus/JewelSlot.h"
#include "game/menus/Post.h"
#include "game/menus/PostSlot.h"
#include "game/menus/Rank.h"
#include "game/menus/RankSlot.h"
#include "game/menus/Reinforce.h"
#include "game/menus/Skill.h"
#include "game/menus/SkillSlot.h"
#include "game/menus/SkillStoreSlot.h"
#include "game/menus/Treasure.h"
#include "game/menus/TreasureSlot.h"
#include "game/menus/WeaponBookSlot.h"
#include "game/ui/CanvasOrder.h"
#include "game/ui/GettingSlot.h"
#include "game/ui/TopMenu.h"
#include "game/ui/UiLayout.h"

namespace game {

// The path is the key that Instantiate looks up, so renaming one here means renaming it wherever
// it is instantiated.
void RegisterMenusTemplates(engine::Templates& templates) {
    // The top menu has a canvas order of its own, while the menu screens below share kMenu.
    UiLayout::RegisterScreen<TopMenu>(templates, "Prefabs/UI/TopMenu", canvas_order::kTopMenu);
    templates.Register("Prefabs/GettingSlot", BuildGettingSlot);
    // Skill is followed by two slot templates, one for SkillSlot and one for SkillStoreSlot, each
    // with its own builder.
    UiLayout::RegisterScreen<Skill>(templates, "Prefabs/UI/Skill", canvas_order::kMenu);
    templates.Register("Prefabs/SkillSlot", BuildSkillSlot);
    templates.Register("Prefabs/SkillStoreSlot", BuildSkillStoreSlot);
    templates.Register("Prefabs/ItemSlot", BuildItemSlot);
    UiLayout::RegisterScreen<Inventory>(templates, "Prefabs/UI/Inventory", canvas_order::kMenu);
    UiLayout::RegisterScreen<Reinforce>(templates, "Prefabs/UI/Reinforce", canvas_order::kMenu);
    UiLayout::RegisterScreen<Treasure>(templates, "Prefabs/UI/Treasure", canvas_order::kMenu);
    templates.Register("Prefabs/TreasureSlot", BuildTreasureSlot);
    // A second slot template beside TreasureSlot, under a separate path, so the two can be
    // instantiated independently.
    templates.Register("Prefabs/TreasureStatSlot", BuildTreasureStatSlot);
    UiLayout::RegisterScreen<Cooking>(templates, "Prefabs/UI/Cooking", canvas_order::kMenu);
    templates.Register("Prefabs/CookingSlot", BuildCookingSlot);
    UiLayout::RegisterScreen<DressRoom>(templates, "Prefabs/UI/DressRoom", canvas_order::kMenu);
    templates.Register("Prefabs/DressSlot", BuildDressSlot);
    UiLayout::RegisterScreen<Book>(templates, "Prefabs/UI/Book", canvas_order::kMenu);
    templates.Register("Prefabs/BookSlot", BuildBookSlot);
    templates.Register("Prefabs/WeaponBookSlot", BuildWeaponBookSlot);
    templates.Register("Prefabs/JewelSlot", BuildJewelSlot);
    templates.Register("Prefabs/JewelCountTxt", BuildJewelCountTxt);
    UiLayout::RegisterScreen<Rank>(templates, "Prefabs/UI/Rank", canvas_order::kMenu);
    templates.Register("Prefabs/RankSlot", BuildRankSlot);
    UiLayout::RegisterScreen<Post>(templates, "Prefabs/UI/Post", canvas_order::kMenu);
    templates.Register("Prefabs/PostSlot", BuildPostSlot);
    // Chat takes kHud instead of kMenu, the same order as the top and bottom status bars, so it is
    // layered with them and not with the menus.
    UiLayout::RegisterScreen<Chat>(templates, "Prefabs/UI/Chat", canvas_order::kHud);
    templates.Register("Prefabs/ChatSlot", BuildChatSlot);
}

}  // namespace game
