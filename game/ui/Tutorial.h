#pragma once
// The chain of eleven tasks shown one at a time to a new player. Each task is completed by a hook
// in the part of the game where the player does it: `Tutorial::TaskDone(Tutorial::EAT_COOKIE)`.

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class Tutorial : public engine::Component, public engine::Singleton<Tutorial> {
  public:
    // The tasks by the stored step at which each is shown; FINISHED is stored when all are done.
    enum EnumTask : int32_t {
        WEAR_EQUIP = 0,
        WEAR_DRESS = 1,
        EAT_COOKIE = 2,
        ENTER_STAGE_1 = 3,
        STAT_UP = 4,
        LEAVE_STAGE = 5,
        EAT_CRACKER = 6,
        REINFORCE = 7,
        STRENGTH_150 = 8,
        EAT_SANDWICH = 9,
        WEAR_SKILL = 10,
        FINISHED = 11,
    };
    static constexpr int32_t kTaskCount = FINISHED;

    // The hook: completes the task when it is the current one, else does nothing.
    static void TaskDone(int32_t task);

    void Awake() override;

    // Shows task `index`; FINISHED or beyond hides the tutorial.
    void Setting(int32_t index);
    // The current task is done: the success panel, and the stored step moves on.
    void Success();
    // The success panel's button: the next task, or the finish when there is none.
    void Btn_Success();

    bool isSuccessShown() const;

    engine::ui::Text* indexTxt = nullptr;
    engine::ui::Text* explainTxt = nullptr;
    engine::Node* SuccessBox = nullptr;
    std::array<std::string, kTaskCount> tutoScript;

  private:
    void MakeLayout();
    void Finish();
};

}  // namespace game
