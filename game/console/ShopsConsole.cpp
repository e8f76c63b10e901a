/*
 * Turns the treasure, cooking, dress-room and market screens into JSON for the console's state,
 * together with the effects the player carries. Each screen's section begins with a `shown` flag
 * and stops there when the screen is missing or hidden, so the slot and text fields are read only
 * from a screen that is up. Facts that live outside the screen, such as the lobby pedestals, the
 * buff icons and the worn skins, are added before that stop and so are reported either way. The
 * readers change nothing in the game.
 */
#include "game/console/ShopsConsole.h"

#include <array>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/combat/CharacterRig.h"
#include "game/combat/Player.h"
#include "game/combat/PlayerJoystick.h"
#include "game/console/Console.h"
#include "game/core/DungeonCost.h"
#include "game/core/GameManager.h"
#include "game/menus/Cooking.h"
#include "game/menus/CookingSlot.h"
#include "game/menus/DressRoom.h"
#include "game/menus/DressSlot.h"
#include "game/menus/Treasure.h"
#include "game/menus/TreasureSlot.h"
#include "game/side/Market.h"
#include "game/ui/BottomState.h"

namespace game {

namespace {

using Json = nlohmann::json;

// A null node counts as hidden. Only the node's own switch is read, so a box under a hidden parent
// still counts as shown; callers that care about the whole screen test activeInHierarchy first.
bool Shown(const engine::Node* node) {
    return node && node->activeSelf();
}

// What the lobby's pedestals hold: the sprite of each shown one, null for a hidden one.
Json LobbyPedestals() {
    Json out = Json::array();
    const GameManager* gm = GameManager::instance;
    if (!gm) return out;
    // Boxes and images are paired by index, and the shorter list ends the loop. A hidden box, or
    // an image node without a sprite renderer, still adds a null, so entry k remains pedestal k.
    for (size_t k = 0; k < gm->treasureBox.size() && k < gm->treasureImg.size(); ++k) {
        const auto* img = gm->treasureImg[k]->GetComponent<engine::SpriteRenderer>();
        out.push_back(gm->treasureBox[k]->activeInHierarchy() && img ? Json(img->sprite())
                                                                     : Json(nullptr));
    }
    return out;
}

Json TreasureState() {
    const Treasure* t = Treasure::instance;
    Json out = {{"lobby", LobbyPedestals()}};
    out["shown"] = t && t->node().activeInHierarchy();
    // `shown` is false when the screen object is null, so this return also guards each use of the
    // pointer below.
    if (!out["shown"]) return out;
    // A hidden pedestal is kept as null rather than skipped, so the position in the array remains
    // the position in wearTreasureSlotList.
    Json pedestals = Json::array();
    for (const TreasureSlot* slot : t->wearTreasureSlotList)
        pedestals.push_back(Shown(slot->imgBox) ? Json{{"treasure", slot->treasureIndex},
                                                       {"text", slot->levelTxt->text}}
                                                : Json(nullptr));
    Json slots = Json::array();
    for (const TreasureSlot* slot : t->treasureSlotList)
        slots.push_back({{"text", slot->levelTxt->text}, {"enabled", slot->slotBtn->interactable}});
    // Hidden lines are dropped, so a line's place in this array can differ from its place in
    // statTxtList.
    Json lines = Json::array();
    for (const engine::ui::Text* line : t->statTxtList)
        if (line->node().activeSelf()) lines.push_back(line->text);
    out["pedestals"] = pedestals;
    out["slots"] = slots;
    out["lines"] = lines;
    out["isSelect"] = t->isSelect;
    // The info texts are given only while the box is shown; otherwise the field is null, which
    // keeps the texts of a closed box out of the state.
    out["info"] = Shown(t->infoBox) ? Json{{"name", t->info_nameTxt->text},
                                           {"level", t->info_levelTxt->text},
                                           {"stat", t->info_statTxt->text},
                                           {"button", t->info_btnTxt->text}}
                                    : Json(nullptr);
    return out;
}

Json BuffIcons() {
    Json out = Json::array();
    const BottomState* bottom = BottomState::instance;
    if (!bottom) return out;
    // Icon i stands for dish kBuffDishes[i]. With only icons 0 and 2 lit, the answer is the two
    // entries kBuffDishes[0] and kBuffDishes[2], not a row with gaps.
    for (size_t i = 0; i < bottom->buffImgList.size() && i < BottomState::kBuffDishes.size(); ++i)
        if (bottom->buffImgList[i]->node().activeSelf()) out.push_back(BottomState::kBuffDishes[i]);
    return out;
}

Json CookingState() {
    const Cooking* c = Cooking::instance;
    const GameManager* gm = GameManager::instance;
    // Buffs and the road block are read from other objects than the cooking screen, so they are
    // filled in even while it is closed.
    Json out = {{"buffs", BuffIcons()},
                {"roadBlock", gm && Shown(gm->bottomRoadBlock)},
                {"shown", c && c->node().activeInHierarchy()}};
    if (!out["shown"]) return out;
    Json slots = Json::array();
    for (const CookingSlot* slot : c->cookingSlotList) {
        // Slots switched off are left out, which is why each entry carries its own cookingIndex
        // instead of relying on its place in the array.
        if (!slot->node().activeSelf()) continue;
        slots.push_back({{"index", slot->cookingIndex},
                         {"buy", Shown(slot->purchaseBtnBox)},
                         {"lock", Shown(slot->lockBox)},
                         {"price", slot->priceTxt->text},
                         {"priceImg", slot->priceImg->sprite()}});
    }
    out["filter"] = c->cookingToggle->isOn();
    out["slots"] = slots;
    return out;
}

// The sprites the character's rig shows for its hat and clothes ("" for none).
Json WornSkins() {
    const GameManager* gm = GameManager::instance;
    // The rig is reached through the manager and its player, and a gap anywhere along that chain
    // gives null instead of a pair of empty names.
    const CharacterRig* rig = gm && gm->player ? gm->player->characterRig : nullptr;
    if (!rig) return nullptr;
    return {{"helmet", CharacterRig::Shown(rig->hair[1])},
            {"cloth", CharacterRig::Shown(rig->cloth[0])}};
}

Json DressRoomState() {
    const DressRoom* d = DressRoom::instance;
    // The worn skins come from the player's rig, not from this screen, so they can be checked
    // after the dress room has closed.
    Json out = {{"skins", WornSkins()}, {"shown", d && d->node().activeInHierarchy()}};
    if (!out["shown"]) return out;
    Json slots = Json::array();
    for (const DressSlot* slot : d->dressSlotList) {
        // As in the cooking list, skipped slots make array positions unreliable; dressIndex
        // identifies the entry.
        if (!slot->node().activeSelf()) continue;
        slots.push_back({{"index", slot->dressIndex},
                         {"name", slot->nameTxt->text},
                         {"lock", Shown(slot->lockBox)},
                         {"wear", Shown(slot->wearBox)},
                         {"select", Shown(slot->selectBox)}});
    }
    out["category"] = d->curCategoryIndex;
    out["slots"] = slots;
    out["skinStatTxt1"] = d->skinStatTxt1->text;
    out["skinStatTxt2"] = d->skinStatTxt2->text;
    out["wearBtn"] = Shown(d->wearBtnBox);
    out["purchaseBtn"] = Shown(d->purchaseBtnBox);
    return out;
}

// Pairs a product's count text with its lock; a null lock node reads as unlocked.
Json Product(const engine::ui::Text* count, const engine::Node* lock) {
    return {{"text", count->text}, {"lock", Shown(lock)}};
}

// Formats a colour as "#RRGGBB", leaving out alpha. Channels are expected in 0 to 1, and adding
// 0.5 before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, written as 80. The
// buffer fits exactly the hash, six digits and the terminator.
std::string Hex(engine::Color c) {
    char buf[8];
    auto byte = [](float v) { return static_cast<unsigned>(v * 255.0f + 0.5f); };
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

Json MarketState() {
    const Market* m = Market::instance;
    Json out = {{"shown", m && m->node().activeInHierarchy()}};
    if (!out["shown"]) return out;
    // There are two tabs here: whenever the store box is off, the answer is "exchange".
    out["tab"] = Shown(m->storeBox) ? "store" : "exchange";
    out["credit"] = Product(m->creditCountTxt, m->creditLockBox);
    out["dice1"] = Product(m->diceCountTxt1, m->diceLockBox1);
    out["dice2"] = Product(m->diceCountTxt2, m->diceLockBox2);
    out["torches"] = Product(m->etcCountTxt1, m->etcLockBox1);
    out["torchesHeld"] = m->curEtc0Count->text;
    out["stones"] = Product(m->etcCountTxt2, m->etcLockBox2);
    // The colour goes along with the text, so a change that shows only in the text's colour can be
    // seen in the state too.
    Json exchanges = Json::array();
    for (const engine::ui::Text* txt : m->exchangeCountTxt)
        exchanges.push_back({{"text", txt->text}, {"color", Hex(txt->color)}});
    out["exchanges"] = exchanges;
    return out;
}

// What the game reads from the dishes beside the character's stats.
Json EffectsState() {
    const GameManager* gm = GameManager::instance;
    const Player* p = gm ? gm->player : nullptr;
    if (!p) return nullptr;
    // The flags come from the player, while the bag size and slow speed come from the manager and
    // the joystick. A missing joystick gives a slow speed of 0 instead of making the whole section
    // null.
    return {{"portalDir", p->isPortalDir},
            {"treasureDir", p->isTreasureDir},
            {"slowResist", p->isSlowResist},
            {"slowSpeed", PlayerJoystick::instance ? PlayerJoystick::instance->slowSpeed : 0.0f},
            {"powerMagnet", p->isPowerMagnet},
            {"shinyTunnel", p->isShinyTunnel},
            {"maxInven", gm->maxInven},
            {"caveTorches", CaveTorchCost()}};
}

}  // namespace

void RegisterShopsConsole(Console& console) {
    console.AddStateSection("treasure", TreasureState);
    console.AddStateSection("cooking", CookingState);
    console.AddStateSection("dressRoom", DressRoomState);
    console.AddStateSection("market", MarketState);
    console.AddStateSection("effects", EffectsState);
}

}  // namespace game
