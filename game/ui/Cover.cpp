/*
 * Draws the start screen and the box in which a new player types a name. MakeLayout creates the
 * widgets and stores the pointers that the other methods use unchecked, so those may be called
 * only after Awake has built the screen. ShowCreateCharacterBox opens the box, and btn hands the
 * typed text to onSubmit, whose owner decides what follows.
 */
#include "game/ui/Cover.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UiLayout.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace {
constexpr engine::Color kCoverColor{0.16f, 0.12f, 0.09f, 1};  // the warehouse's dark wood
}  // namespace

void Cover::Awake() {
    if (!RegisterSingleton()) return;
    MakeLayout();
    // Needs the pointer that MakeLayout sets last, so the layout has to come first.
    createCharacterBox->SetActive(false);
    if (CanvasManager::instance) CanvasManager::instance->cover = this;
}

void Cover::MakeLayout() {
    // The backdrop takes every press: nothing under the start screen may be touched.
    engine::ui::MakeFill(node(), "coverImg").AddComponent<engine::ui::Panel>(kCoverColor);
    auto& title = engine::ui::Make<engine::ui::Text>(node(), "titleTxt", {0, 200, 540, 120},
                                                     "<b>창고</b>", 96);
    title.color = engine::Color{1, 0.85f, 0.3f, 1};
    engine::ui::Make<engine::ui::Text>(node(), "subTxt", {0, 320, 540, 50},
                                       "상자를 부수고 더 강해져라", 26);

    engine::Node& box = UiLayout::Dialog(node(), "createCharacterBox", {50, 420, 440, 300});
    messageTxt = &engine::ui::Make<engine::ui::Text>(box, "messageTxt", {20, 20, 400, 60}, "", 30);
    inputField = &engine::ui::Make<engine::ui::InputField>(box, "inputField", {40, 100, 360, 64});
    // Only a hint to the player: btn passes the text on without measuring it.
    inputField->placeholder = "2~8글자";
    inputField->fontSize = 28;
    engine::ui::MakeButton(box, "btn", {130, 200, 180, 64}, "확인").Bind("btn", [this] { btn(); });
    createCharacterBox = &box;
}

void Cover::ShowCreateCharacterBox(const std::string& prompt) {
    createCharacterBox->SetActive(true);
    SetPrompt(prompt);
    // Clears the name left from an earlier showing. To ask again and keep the typed text, use
    // SetPrompt alone.
    inputField->SetText("");
}

void Cover::SetPrompt(const std::string& prompt) {
    messageTxt->text = prompt;
}

void Cover::SetInput(const std::string& name) {
    inputField->SetText(name);
}

void Cover::btn() {
    UiLinks::PlayEffect(scene(), 0);
    // With no handler set, the press only clicks. The box stays open either way, so hiding it is
    // up to the handler. The name refers to the field's own text, so a handler should copy it
    // before calling SetInput.
    if (onSubmit) onSubmit(inputField->text());
}

bool Cover::isCreateCharacterBoxShown() const {
    return createCharacterBox->activeSelf();
}

const std::string& Cover::prompt() const {
    return messageTxt->text;
}

const std::string& Cover::input() const {
    return inputField->text();
}

}  // namespace game
