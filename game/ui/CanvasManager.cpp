/*
 * Builds the interface under one node and decides whether a request to open a screen goes through.
 * Awake makes the overlays, fills the first entries of a table indexed by EnumWidget, then
 * instantiates the screens, which can add or replace entries. EnableWidget passes a request
 * through the connection, server and tutorial checks before running its entry, and the entry's
 * answer picks the sound. A parallel table of screen nodes, filled only for toggles, lets
 * CloseWidget and OpenWidgets work without running an entry.
 */
#include "game/ui/CanvasManager.h"

#include "engine/render/TextSprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameManager.h"
#include "game/ui/BackKey.h"
#include "game/ui/CanvasOrder.h"
#include "game/ui/Message.h"
#include "game/ui/UiLinks.h"
#include "game/ui/VisionMask.h"

namespace game {

namespace {

constexpr int32_t kSkillTutorialStep = 10;
constexpr int32_t kDressRoomTutorialStep = 1;
constexpr float kFieldOfViewScaleX = 0.78f;
constexpr float kFieldOfViewScaleY = 0.7f;
constexpr float kMaskSide = engine::ui::Canvas::kHeight;
const char* const kTutorialRefusal = "듀토리얼이 완료되면 이용 가능합니다";

size_t Slot(EnumWidget enumWidget) {
    return static_cast<size_t>(enumWidget);
}

// Guards each use of an enum value as an array index: a value cast from a number, such as -1 or
// 20, is refused, while 0 to 19 pass.
bool IsKnown(EnumWidget enumWidget) {
    auto value = static_cast<int32_t>(enumWidget);
    return value >= 0 && value < kEnumWidgetCount;
}

}  // namespace

// MakeScreens switches screens off by position, so a new path belongs before "Prefabs/UI/Post"
// unless its screen should also start hidden.
const std::vector<std::string>& CanvasManager::ScreenTemplates() {
    static const std::vector<std::string> paths = {
        "Prefabs/UI/PlayerJoystick", "Prefabs/UI/Inventory", "Prefabs/UI/Stage", "Prefabs/UI/Skill",
        "Prefabs/UI/Loading", "Prefabs/UI/Cover", "Prefabs/UI/Message", "Prefabs/UI/TopState",
        "Prefabs/UI/TopMenu", "Prefabs/UI/BottomState", "Prefabs/UI/Option", "Prefabs/UI/Chat",
        "Prefabs/UI/Treasure", "Prefabs/UI/Cooking", "Prefabs/UI/Market", "Prefabs/UI/Reinforce",
        "Prefabs/UI/CheckIn", "Prefabs/UI/Bank", "Prefabs/UI/DressRoom", "Prefabs/UI/Tutorial",
        "Prefabs/UI/AutoRail", "Prefabs/UI/DungeonBStage", "Prefabs/UI/Rank",
        "Prefabs/UI/ScreenProtection", "Prefabs/UI/Sandbag", "Prefabs/UI/Book",
        "Prefabs/UI/EventBox",
        // Made switched off.
        "Prefabs/UI/Post", "Prefabs/UI/DungeonAAutoClear"};
    return paths;
}

void CanvasManager::Awake() {
    // Screens reach this object through CanvasManager::instance, so registration precedes all
    // building. When it is refused, nothing is built and no entry is set.
    if (!RegisterSingleton()) return;
    fieldOfViewScale = {1.5f, 1.5f, 1.5f};
    menuColorOn = {1, 1, 1, 0.392f};
    menuColorOff = {1, 1, 1, 0.852f};
    // The scale must be set by now, because MakeOverlays copies it into the mask's transform.
    MakeOverlays();
    SetMoveEntries();
    RegisterDungeonEntries();
    // Made after the built-in entries, so a screen that registers one of the same values replaces
    // the entry set above.
    MakeScreens();
    node().AddComponent<BackKey>();
}

void CanvasManager::SetMoveEntries() {
    SetWidgetAction(EnumWidget::MOVELOBBY, [this] {
        if (!message) return false;
        message->Setting("아지트로 돌아가시겠습니까?", "나가기", true);
        Message::onBtn.push_back([] {
            GameManager* gm = GameManager::instance;
            if (!gm) return;
            // Read before MoveLobby, since the move may change curArea and the training room hook
            // would then be missed.
            const bool fromTraining = gm->curArea == EnumArea::TRAININGROOM;
            gm->MoveLobby();
            if (fromTraining && gm->sideHooks.onTrainingRoomLeave)
                gm->sideHooks.onTrainingRoomLeave();
        });
        // Raising the dialog does not count as opening a screen, so EnableWidget plays effect 0.
        // The move itself waits for the dialog's button.
        return false;
    });
    SetWidgetAction(EnumWidget::DUMMY, [] {
        if (GameManager::instance) GameManager::instance->MoveTrainingRoom();
        return false;
    });
}

void CanvasManager::MakeOverlays() {
    engine::Scene& s = scene();
    engine::Node& layer = s.CreateNode("FieldOfView", &node());
    layer.AddComponent<engine::ui::Canvas>().sortingOrder = canvas_order::kFieldOfView;
    // A square about the screen's centre, so that the scale alone shapes the clearing.
    engine::Node& mask = engine::ui::MakeNode(layer, "fieldOfView", {});
    mask.GetComponent<engine::ui::RectTransform>()->SetAnchored({0.5f, 0.5f},
                                                                {kMaskSide, kMaskSide});
    mask.AddComponent<VisionMask>();
    mask.transform.scale = fieldOfViewScale;
    // The mask starts hidden, and SetFieldOfViewScale ignores calls until other code activates it
    // through fieldOfView.
    mask.SetActive(false);
    fieldOfView = &mask;

    engine::Node& hit = engine::ui::MakeFill(layer, "hitScreenImg");
    hitScreenImg = &hit.AddComponent<engine::ui::Image>();
    // Red with opacity 0 on a hidden node: to be seen, the flash needs both the node active and
    // the alpha raised.
    hitScreenImg->color = engine::Color{1, 0, 0, 0};
    hit.SetActive(false);
}

// Does nothing when the game manager, the board node or its TextSprite is absent, so it can be
// called before the lobby exists.
void CanvasManager::ShowMotto(const std::string& motto) {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->mottoTxt) return;
    if (auto* text = gm->mottoTxt->GetComponent<engine::TextSprite>()) text->text = motto;
}

void CanvasManager::MakeScreens() {
    engine::Scene& s = scene();
    const auto& paths = ScreenTemplates();
    for (size_t i = 0; i < paths.size(); ++i) {
        if (!s.templates().Has(paths[i])) continue;
        engine::Node& screen = s.Instantiate(paths[i], &node());
        // Tests for the last kSwitchedOffScreens positions without subtracting from an unsigned
        // size. With 29 paths, i = 27 gives 27 + 2 >= 29 and is switched off, while i = 26 stays
        // on. Skipped templates still count, because i is the position in the list.
        if (i + kSwitchedOffScreens >= paths.size()) screen.SetActive(false);
    }
}

void CanvasManager::EnableWidget(EnumWidget enumWidget) {
    GameManager* gm = GameManager::instance;
    // Without a game manager these two gates and the tutorial check are skipped, and the entry
    // runs directly. A failed gate returns before any effect is played here.
    if (gm && !gm->CheckInternet()) return;
    if (gm && !gm->CheckServerOnoff()) return;
    if (!IsKnown(enumWidget)) return;
    if (IsRefusedByTutorial(enumWidget)) {
        if (message) message->Setting(kTutorialRefusal, "확인", false);
        return;
    }
    // Copied: an entry may register itself anew.
    WidgetAction action = widgetActions_[Slot(enumWidget)];
    // A value that nothing has registered ends here silently, without a sound.
    if (!action) return;
    bool opened = action();
    UiLinks::PlayEffect(scene(), opened ? 1 : 0);
}

bool CanvasManager::IsRefusedByTutorial(EnumWidget enumWidget) const {
    GameManager* gm = GameManager::instance;
    if (!gm) return false;
    // The step itself is already enough: the skill book is refused at 9 and opens at 10, the dress
    // room is refused at 0 and opens at 1.
    if (enumWidget == EnumWidget::SKILL) return gm->LoadTutorial() < kSkillTutorialStep;
    if (enumWidget == EnumWidget::DRESSROOM) return gm->LoadTutorial() < kDressRoomTutorialStep;
    return false;
}

void CanvasManager::SetFieldOfViewScale(float vision) {
    // A call while the mask is hidden is dropped, not remembered, so the mask has to be activated
    // before it is sized.
    if (!fieldOfView || !fieldOfView->activeSelf()) return;
    // The clearing is slightly wider than tall: a vision of 2 gives x = 1.56 and y = 1.4, and z
    // keeps its value.
    fieldOfViewScale = {vision * kFieldOfViewScaleX, vision * kFieldOfViewScaleY,
                        fieldOfViewScale.z};
    fieldOfView->transform.scale = fieldOfViewScale;
}

void CanvasManager::SetWidgetAction(EnumWidget enumWidget, WidgetAction action) {
    if (!IsKnown(enumWidget)) return;
    widgetActions_[Slot(enumWidget)] = std::move(action);
    // A plain action has no screen. Clearing the slot keeps CloseWidget and OpenWidgets from using
    // the node of a toggle registered earlier.
    widgetScreens_[Slot(enumWidget)] = nullptr;
}

void CanvasManager::SetWidgetToggle(EnumWidget enumWidget, engine::Node& screen,
                                    std::function<void()> fill) {
    if (!IsKnown(enumWidget)) return;
    // Both the entry and widgetScreens_ hold this plain pointer and do not own the node, so the
    // screen must outlive its registration.
    engine::Node* target = &screen;
    widgetActions_[Slot(enumWidget)] = [target, fill = std::move(fill)] {
        if (target->activeSelf()) {
            target->SetActive(false);
            return false;
        }
        target->SetActive(true);
        // Runs after activation, so the fill works on a screen that is already active. It runs at
        // each opening and not on closing.
        if (fill) fill();
        return true;
    };
    widgetScreens_[Slot(enumWidget)] = target;
}

bool CanvasManager::HasWidgetAction(EnumWidget enumWidget) const {
    return IsKnown(enumWidget) && static_cast<bool>(widgetActions_[Slot(enumWidget)]);
}

void CanvasManager::CloseWidget(EnumWidget enumWidget) {
    if (!IsKnown(enumWidget)) return;
    if (engine::Node* screen = widgetScreens_[Slot(enumWidget)]) screen->SetActive(false);
}

std::vector<EnumWidget> CanvasManager::OpenWidgets() const {
    std::vector<EnumWidget> open;
    for (int32_t i = 0; i < kEnumWidgetCount; ++i) {
        engine::Node* screen = widgetScreens_[static_cast<size_t>(i)];
        // Stricter than the toggle's own activeSelf test: a screen switched on under a hidden
        // parent is not listed. The result follows the enum's numeric order.
        if (screen && screen->activeInHierarchy()) open.push_back(static_cast<EnumWidget>(i));
    }
    return open;
}

const char* CanvasManager::WidgetName(EnumWidget enumWidget) {
    // Indexed by the enum's value, so the order must match EnumWidget: COOKING is 9 and stands at
    // index 9. A new value needs its name here at the same position.
    static const char* const names[kEnumWidgetCount] = {"INVENTORY",
                                                        "SKILL",
                                                        "TREASURE",
                                                        "BANK",
                                                        "STAGE",
                                                        "MARKET",
                                                        "OPTION",
                                                        "DUNGEON_A",
                                                        "MOVELOBBY",
                                                        "COOKING",
                                                        "DUMMY",
                                                        "REINFORCE",
                                                        "DRESSROOM",
                                                        "AUTORAIL",
                                                        "DUNGEON_B_STAGE",
                                                        "RANK",
                                                        "SANDBAG",
                                                        "BOOK",
                                                        "DUNGEON_A_AUTOCLEAR",
                                                        "DUNGEON_B_RE"};
    return IsKnown(enumWidget) ? names[Slot(enumWidget)] : "?";
}

void RegisterCanvasManagerTemplate(engine::Templates& templates) {
    templates.Register("Prefabs/CanvasManager",
                       [](engine::Node& node) { node.AddComponent<CanvasManager>(); });
}

}  // namespace game
