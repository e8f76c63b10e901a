/*
 * Builds the status bar in code and fills it from the player's record. Awake makes the texts and
 * then hands the bar to the CanvasManager, if there is one. Init only rewrites those texts, so it
 * must come after Awake, while the pointers are set, and it needs a GameManager.
 */
#include "game/ui/TopState.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/ui/CanvasManager.h"

namespace game {

void TopState::Awake() {
    // When registration fails, nothing is built and CanvasManager keeps the bar it has.
    if (!RegisterSingleton()) return;
    MakeLayout();
    if (CanvasManager::instance) CanvasManager::instance->topState = this;
}

void TopState::MakeLayout() {
    engine::Node& bar = engine::ui::MakeNode(node(), "bar", {0, 0, 540, 56});
    bar.AddComponent<engine::ui::Image>().color = engine::Color{0, 0, 0, 0.55f};
    // The texts start empty and keep their pointers, so that Init can write to them later.
    nicknameTxt = &engine::ui::Make<engine::ui::Text>(bar, "nicknameTxt", {12, 8, 170, 40}, "", 24,
                                                      engine::TextAlign::Left);
    engine::ui::Make<engine::ui::Image>(bar, "goldImg", {190, 12, 32, 32}, "Sprite/UI/Gold");
    goldTxt = &engine::ui::Make<engine::ui::Text>(bar, "goldTxt", {226, 8, 170, 40}, "", 24,
                                                  engine::TextAlign::Left);
    goldTxt->color = engine::Color{1, 0.85f, 0, 1};
    engine::ui::Make<engine::ui::Image>(bar, "coinImg", {400, 12, 32, 32}, "Sprite/UI/Coin");
    coinTxt = &engine::ui::Make<engine::ui::Text>(bar, "coinTxt", {436, 8, 100, 40}, "", 24,
                                                  engine::TextAlign::Left);
}

void TopState::Init() {
    GameManager& gm = *GameManager::instance;
    const PlayerDT& record = gm.record();
    nicknameTxt->text = record.nickname;
    goldTxt->text = gm.ToSimpleString(record.gold);
    coinTxt->text = gm.ToSimpleString(record.coin);
}

}  // namespace game
