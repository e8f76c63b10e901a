#pragma once
// The play screen's top menu: the pickup notices, the stage caption, the stat sheet, the
// death-penalty notice, the boss health bar, the event box and the training panel. Its widgets
// are made once when it is created (TopMenuLayout.cpp); each group of operations lives in its
// own TopMenu*.cpp.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/time/Routine.h"
#include "game/core/EnumItem.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ArmedStatSlot;
class GettingSlot;

class TopMenu : public engine::Component, public engine::Singleton<TopMenu> {
  public:
    static constexpr int32_t kGettingSlotCount = 15;
    static constexpr int32_t kStatUpRows = 3;  // rows of box A and of box B
    static constexpr int32_t kExpPages = 2;    // page boxes of box C's experience area
    static constexpr int32_t kElementRows = 6;
    static constexpr int32_t kJobs = 3;
    static constexpr int32_t kJobStatLines = 6;
    static constexpr int32_t kJobSkillImages = 4;
    static constexpr int32_t kJobSkillLevels = 10;
    static constexpr int32_t kArmedSlots = 5;
    static constexpr int32_t kArmedPresets = 3;

    void Awake() override;

    // --- Notices (TopMenuNotices.cpp). Each takes the first hidden line, which goes last in the
    // column; with all 15 in use the notice is dropped.
    // "[무기] name", "[재료] name +3" ... in the colour of the grade.
    void AddGettingSlot(int32_t grade, EnumItem item, const std::string& name, int32_t count);
    // A free text, yellow or white.
    void AddGettingMessage(const std::string& message, bool isYellow);

    // --- Stage caption and timer, penalty notice, boss bar and event box (TopMenu.cpp).
    void UpdateStageBox();
    // Counts `time` seconds down in the caption; below 0 the player goes back to the lobby.
    void UpdateStageBox_Timer(int32_t time);
    void StopDungeonTimer();
    void Btn_LeaveStage();
    void UpdatePenaltyBox(bool isCooking, int64_t price);
    void UpdateHealthBar(float value);  // fill 0..1
    void UpdateHealthStack(int64_t value);
    void Btn_ShowEventBox();
    void Btn_CancelEventBox();
    // Shows the options (already shown, it stays).
    void Btn_EnableOption();

    // --- Stat sheet (TopMenuStatInfo.cpp).
    void Btn_StatInfoBox();
    void UpdateStatInfoBox();

    // --- Training panel (TopMenuStatUp.cpp). Indices 0..2 train strength, speed and sight with
    // gold, 3..5 their boosters with gold bars, 6..8 the advanced stats with gold.
    void Btn_StatUpBox();
    // Press and release of a training button: one level at once, then repeats while held.
    void Btn_StatUp_Down(int32_t index);
    void Btn_StatUp_Up();
    void Btn_StatUp(int32_t index, int32_t upNum);
    void Btn_StatUp2(int32_t index, int32_t upNum);
    void Btn_StatUpB(int32_t index, int32_t upNum);
    void UpdateStatUpBoxA();
    void UpdateStatUpBoxB();
    // The gold price of the next level of a row trained with gold (0..2, 6..8).
    int64_t GetStatUpPrice(int32_t index) const;
    static int32_t GetSoundEffect(int32_t upNum);

    // --- Box C of the training panel: the job stat, the second-experience stats, the jobs and
    // their skills (TopMenuJobs.cpp); opens once the damage clears floor 6.
    void UpdateStatUpBoxC();
    void Btn_ExpMenu(int32_t index);  // page 0 job stat, 1 second experience, 2 none
    void UpdateJopStatUpBox();
    void UpdateExpBox2();
    void UpdateExpBox3();
    void Btn_JobStatUp();
    void Btn_Exp2Up(int32_t index);      // 0..5
    void Btn_JobMenu(int32_t jobIndex);  // 0 no job, 1..3 the job table's rows 0..2
    void Btn_JobSkillBox();
    void Btn_CancelJobSkillBox();
    void UpdateJobSkillBox();
    void Btn_ChangeJobExp();
    void Btn_BuyJobSkill(int32_t index);  // 0..9
    // Whether job-skill button `index` may buy: the next level, with the job experience for it.
    bool IsJobSkillOpen(int32_t index) const;
    // Gold bars for job-skill level `index` (0..9), and experience for one job-experience step
    // from `jobExp`: the button labels show what the purchase takes.
    static int32_t JobSkillPrice(int32_t index);
    static int32_t JobExpPrice(int32_t jobExp);

    // --- The armed-stat box: five slots of rolled stat kinds in three presets
    // (TopMenuArmed.cpp).
    void Btn_ArmedBox();
    void Btn_CancelArmedBox();
    void Btn_ArmedCustom(int32_t index);
    void Btn_ChangeArmed();
    void UpdateArmedBox(int32_t customIndex);
    static int64_t GetArmedUpPrice(int32_t stepIndex, int32_t level);
    // The armed slots strength opens: one per 2,000,000, at most five.
    int32_t OpenArmedSlots() const;

    // --- Notices.
    std::vector<GettingSlot*> gettingSlotList;
    engine::Node* EmptyGettingSlotBox = nullptr;  // parks the hidden lines
    engine::Node* GettingSlotContents = nullptr;  // the visible column, oldest first

    // --- Caption and timer, stat sheet, penalty notice, boss bar, event box.
    int32_t timer = 0;  // seconds left of a timed area
    engine::RoutineHandle iEnumTimer;
    engine::Node* stageBox = nullptr;
    engine::Node* lobbyBox = nullptr;
    engine::ui::Text* stageRoomTxt = nullptr;
    engine::Node* statInfoBox = nullptr;
    std::vector<engine::ui::Text*> statInfoTxt;  // one line per stat, damageTxt first
    engine::Node* penaltyBox = nullptr;
    engine::Node* penaltyscaleBox = nullptr;
    engine::ui::Text* penaltyNoticeTxt = nullptr;
    engine::ui::Text* penaltyGoldTxt = nullptr;
    engine::Node* healthBarBox = nullptr;
    engine::ui::Image* fillHealthImg = nullptr;
    engine::ui::Text* healthStackTxt = nullptr;
    engine::Node* eventBox = nullptr;
    engine::Node* screenProtectionBtn = nullptr;  // the screen saver, in the training room

    // --- Training panel.
    engine::Node* statUpBox = nullptr;
    bool isStatUpLoop = false;
    int32_t upNum = 1;  // levels per purchase while held: 1, 10, 100 or 1000
    float upNumTimer = 0;
    engine::RoutineHandle iEnumStatUp;
    int32_t tutorialIndex = 0;  // the stored tutorial step at box A's last refresh
    bool isfirstOpenWidget = false;
    std::array<engine::ui::Text*, kStatUpRows> nameTxt{};
    std::array<engine::ui::Text*, kStatUpRows> valueTxt{};
    std::array<engine::ui::Text*, kStatUpRows> priceTxt{};
    std::array<engine::ui::Text*, kStatUpRows> coinPriceTxt{};
    std::array<engine::ui::Button*, kStatUpRows> upBtn{};
    std::array<engine::ui::Button*, kStatUpRows> upBtn2{};
    std::array<engine::ui::Text*, kStatUpRows> nameTxtB{};
    std::array<engine::ui::Text*, kStatUpRows> valueTxtB{};
    std::array<engine::ui::Text*, kStatUpRows> priceTxtB{};
    std::array<engine::ui::Button*, kStatUpRows> upBtnB{};
    std::array<engine::Node*, kStatUpRows> upBoxLockB{};

    // --- Box C.
    int32_t expMenuIndex = 0;
    std::array<engine::Color, kJobs> backColorList{};
    engine::Node* statUpBoxC = nullptr;  // the page of the panel that holds box C
    engine::Node* jobLockBox = nullptr;
    engine::ui::Text* jobExpTxt1 = nullptr;
    engine::ui::Text* jobExp2Txt = nullptr;
    engine::ui::Text* jobStatValueTxt = nullptr;
    engine::ui::Text* jobStatUpPriceTxt1 = nullptr;
    engine::ui::Text* jobStatUpPriceTxt2 = nullptr;
    std::array<engine::ui::Text*, kElementRows> elementStatTxt{};
    std::array<engine::ui::Text*, kElementRows> elementGoldPriceTxt{};
    std::array<engine::ui::Text*, kElementRows> elementExpPriceTxt{};
    std::array<engine::Node*, kExpPages> expBox{};
    std::array<engine::ui::Image*, kJobs> jobMenuBtnImg{};
    engine::ui::Image* jobBackColorImg = nullptr;
    engine::ui::Image* jobBackImg = nullptr;
    engine::ui::Text* jobNameTxt1 = nullptr;
    engine::ui::Text* jobExplainTxt = nullptr;
    engine::Node* firstMenuBox = nullptr;
    engine::Node* jobSkillBox = nullptr;
    engine::ui::Button* jobSkillBoxBtn = nullptr;
    engine::ui::Text* jobExpTxt2 = nullptr;
    engine::ui::Text* jobNameTxt2 = nullptr;
    engine::ui::Image* jobExpFilledImg = nullptr;
    engine::ui::Text* jobExpPercentTxt = nullptr;
    engine::ui::Text* jobExpPriceTxt = nullptr;
    std::array<engine::ui::Text*, kJobStatLines> jobStatTxt{};
    std::array<engine::ui::Image*, kJobSkillImages> jobSkillImg{};
    std::array<engine::ui::Button*, kJobSkillLevels> jobUpgradeBtn{};
    std::array<engine::Node*, kJobSkillImages> jobSkillInfoBox{};
    std::array<engine::ui::Text*, kJobSkillImages> jobSkillInfoTxt{};

    // --- The armed-stat box.
    int32_t curArmedCustomIndex = 0;
    int32_t lockCount = 0;  // locked among the open slots of the shown preset
    engine::Node* armedBox = nullptr;
    std::array<engine::ui::Image*, kArmedPresets> armedCustomBtnImg{};
    engine::ui::Text* armedChangePriceTxt = nullptr;
    std::vector<ArmedStatSlot*> armedStatSlotList;

  private:
    void BuildLayout();
    void BuildStatUpBox(engine::Node& root);
    void BuildStatInfoBox(engine::Node& root);
    void BuildStatUpBoxC(engine::Node& panel);  // TopMenuJobsLayout.cpp
    void BuildExpArea(engine::Node& boxC);
    void BuildJobArea(engine::Node& boxC);
    void BuildJobSkillBox(engine::Node& root);
    void BuildArmedBox(engine::Node& root);
    void ShowExpPage();
    void UpdateExpPage();  // the page expMenuIndex names
    // A training button: the pointer holds it; a script's press is one tap.
    void BindHoldButton(engine::ui::Button& button, int32_t index);
    GettingSlot* TakeGettingSlot();
    engine::Routine TimerCor();
    void ShowTimer();
    engine::Routine StatUpCor(int32_t index);
    void StatUpOnce(int32_t index, int32_t count);
    // A bought step: its sound, the level raised and its slot saved.
    void RaiseStat(int32_t index, int32_t count);
    // The live skill effects take the new damage.
    void RefreshSkillDamage();
    int32_t StrengthCap() const;
    static std::vector<std::string> StatInfoNames();
};

}  // namespace game
