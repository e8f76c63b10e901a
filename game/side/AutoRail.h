#pragma once
// The training room's conveyor rail and its control panel. While it runs, a box of the chosen
// stage comes onto the rail every 4 s and creeps to its far end, where the character's attack
// meets it on the way; each auto ticket pays for 20 minutes of rail time. The rail's routine is
// made once and only ever paused and resumed: it stands still while the panel is open.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class Box;
class Target;

class AutoRail : public engine::Component, public engine::Singleton<AutoRail> {
  public:
    static constexpr const char* kTicket = "Etc6";
    static constexpr float kTicketTime = 1200;  // seconds of rail a ticket pays for
    static constexpr float kStep = 0.1f;
    static constexpr float kSpawnDelay = 4;
    static constexpr float kEndReach = 0.1f;  // a box this close to the end leaves the rail
    static constexpr int32_t kStartSound = 57;
    static constexpr size_t kTorchDish = 32;  // each further ticket brings torches with it
    static constexpr int32_t kDishTorches = 10;

    void Awake() override;
    void OnDestroy() override;

    void UpdateAutoRailBox();
    void Btn_MoveStageSlider();
    void Btn_StartRail();
    void Btn_Cancel();
    void StopRail();
    // "1시간 1분 30초" for 3690.5 s; "" for none.
    static std::string RunTimeText(float seconds);

    engine::Node* widget = nullptr;  // the panel
    engine::Node* runImgBox = nullptr;
    engine::ui::Text* curStageNameTxt = nullptr;
    engine::ui::Slider* stageSlider = nullptr;
    engine::ui::Text* curTicketTxt = nullptr;
    engine::ui::Text* maxRunTimeTxt = nullptr;
    engine::ui::Button* runRailBtn = nullptr;
    bool isRunRail = false;
    float timer = 0;  // rail time left on the current ticket
    int32_t limitMaxStage = 0;
    int32_t curStage = 1;
    engine::Vec3 moveSpeed{0, 0.03f, 0};  // per step
    std::vector<Box*> boxList;
    engine::RoutineHandle iEnumStartRail;

  private:
    void BuildLayout();
    // The hooks through which the area moves and the boxes reach the rail.
    void InstallHooks();
    void UpdateStageName();
    // What Btn_Cancel does besides its sound; closing through the switch does it too.
    void ClosePanel();
    engine::Routine StartRailCor();
    // One 0.1 s step of the running rail.
    void RailStep();
    // False when the rail stopped for want of a ticket.
    bool TakeNextTicket();
    void SpawnRailBox();
    void MoveBoxes();
    void RemoveBox(Box* box);
    void ForgetBoxes();

    bool isPaused_ = true;
    float spawnTimer_ = kSpawnDelay;  // the first box comes at the first step
};

}  // namespace game
