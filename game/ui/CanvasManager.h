#pragma once
// The root of the interface: every screen, and the one switch that opens them.
//
// A screen joins without any list here being edited:
//  - its template is registered at "Prefabs/UI/<Class>" (kScreenTemplates gives the order the
//    screens are made in; a path with no template is skipped);
//  - its component's Awake sets its reference (`CanvasManager::instance->inventory = this`) and,
//    when the switch opens it, registers the entry (`SetWidgetToggle(EnumWidget::INVENTORY,
//    node(), [this] { Init(); })` or `SetWidgetAction` for an entry that is not a plain toggle).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Transform.h"
#include "game/ui/EnumWidget.h"

namespace engine {
class Node;
class Templates;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

class AutoRail;
class Bank;
class Book;
class BottomState;
class Chat;
class CheckIn;
class Cooking;
class Cover;
class DressRoom;
class DungeonAAutoClear;
class DungeonBStage;
class Inventory;
class Loading;
class Market;
class Message;
class Option;
class PlayerJoystick;
class Post;
class Rank;
class Reinforce;
class Sandbag;
class ScreenProtection;
class Skill;
class Stage;
class TopMenu;
class TopState;
class Treasure;
class Tutorial;

class CanvasManager : public engine::Component, public engine::Singleton<CanvasManager> {
  public:
    // An entry of the switch; answers whether it opened a screen (the switch's sound follows).
    using WidgetAction = std::function<bool()>;

    // The screens in the order they are made; the last two are made switched off.
    static const std::vector<std::string>& ScreenTemplates();
    static constexpr size_t kSwitchedOffScreens = 2;

    void Awake() override;

    // The switch: the network and server gates, then the entry of that value.
    void EnableWidget(EnumWidget enumWidget);
    // Sizes the darkness mask while it is shown.
    void SetFieldOfViewScale(float vision);
    // The motto on the lobby's board (GameManager::mottoTxt).
    void ShowMotto(const std::string& motto);

    void SetWidgetAction(EnumWidget enumWidget, WidgetAction action);
    // The usual entry: a hidden screen opens and runs `fill`; an open one closes.
    void SetWidgetToggle(EnumWidget enumWidget, engine::Node& screen,
                         std::function<void()> fill = {});
    bool HasWidgetAction(EnumWidget enumWidget) const;
    // Hides a toggled screen without running its entry (no gates, no sound).
    void CloseWidget(EnumWidget enumWidget);
    // The values whose screen is open, for the console.
    std::vector<EnumWidget> OpenWidgets() const;

    static const char* WidgetName(EnumWidget enumWidget);

    // === Dungeons (CanvasManagerDungeons.cpp): the paid ways into the torch cave and the boss
    // dungeon. Each pays first and, on a refusal, shows its dialog and changes nothing.
    // The cave's confirmation dialog (the DUNGEON_A entry of the switch).
    void AskDungeonA();
    // Takes the torches, goes home, and enters the cave 1.5 s later.
    void MoveDungeonA();
    // Takes five torches, goes home, and enters the last boss grade again 1.5 s later.
    void MoveDungeonB();
    // === End of the dungeons block.

    // --- References, one object each; null until that screen is part of the build.
    engine::Node* fieldOfView = nullptr;  // the darkness mask of dark areas
    PlayerJoystick* playerJoystick = nullptr;
    Inventory* inventory = nullptr;
    Stage* stage = nullptr;
    Skill* skill = nullptr;
    Loading* loading = nullptr;
    Cover* cover = nullptr;
    Message* message = nullptr;
    TopMenu* topMenu = nullptr;
    TopState* topState = nullptr;
    BottomState* bottomState = nullptr;
    Treasure* treasure = nullptr;
    Option* option = nullptr;
    Chat* chat = nullptr;
    Cooking* cooking = nullptr;
    Market* market = nullptr;
    Reinforce* reinforce = nullptr;
    Bank* bank = nullptr;
    DressRoom* dressRoom = nullptr;
    CheckIn* checkIn = nullptr;
    Tutorial* tutorial = nullptr;
    AutoRail* autoRail = nullptr;
    DungeonBStage* dungeonBStage = nullptr;
    Rank* rank = nullptr;
    Sandbag* sandbag = nullptr;
    Post* post = nullptr;
    Book* book = nullptr;
    DungeonAAutoClear* dungeonAAutoClear = nullptr;
    engine::ui::Image* hitScreenImg = nullptr;  // the red flash of a hit on the character
    ScreenProtection* screenProtection = nullptr;

    engine::Vec3 fieldOfViewScale{1.5f, 1.5f, 1.5f};
    // The tab colours of every tabbed screen: unselected, selected.
    engine::Color menuColorOn{1, 1, 1, 0.392f};
    engine::Color menuColorOff{1, 1, 1, 0.852f};

  private:
    void MakeOverlays();
    void MakeScreens();
    // The two entries that move the character: back to the lobby (asked first) and the training
    // room.
    void SetMoveEntries();
    void RegisterDungeonEntries();  // CanvasManagerDungeons.cpp
    // The tutorial keeps the skill book and the dress room shut until their step.
    bool IsRefusedByTutorial(EnumWidget enumWidget) const;

    std::array<WidgetAction, kEnumWidgetCount> widgetActions_{};
    std::array<engine::Node*, kEnumWidgetCount>
        widgetScreens_{};  // toggled screens, for OpenWidgets
};

// Registers "Prefabs/CanvasManager".
void RegisterCanvasManagerTemplate(engine::Templates& templates);

}  // namespace game
