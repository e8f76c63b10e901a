#pragma once
// The mailbox window: at every start it offers the mails of the cloud's list that this account
// has not been offered yet and that have not expired, and pays them all with one button. The
// account's "postIndex" moves past them as soon as they are shown, so a mail is offered once.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/time/Routine.h"

namespace engine {
class Node;
}

namespace game {

class Post : public engine::Component, public engine::Singleton<Post> {
  public:
    // Entries 0 and 1 of the list are never offered.
    static constexpr int32_t kFirstMail = 2;

    void Awake() override;

    // Starts the filling routine (StartGame shows the window first).
    void UpdatePost();
    // The claim: pays every mail on offer and closes the window.
    void Btn_GetPost();
    // Pays one reward code; false for a code the game does not know (it pays nothing).
    bool GetPostReward(const std::string& name);
    // The label of a reward code ("금괴 x100"); "" for an unknown code.
    static std::string GetPostName(const std::string& name);

    // Whether the filling routine is still running.
    bool IsFilling() const { return fillCor_.IsRunning(); }

    std::vector<std::string> rewardStrList, rewardExplainList;
    engine::Node* contents = nullptr;

  private:
    void BuildLayout();
    engine::Routine UpdatePostCor();
    // Adds a mail on offer and its row.
    void AddMail(const std::string& code, const std::string& text);
    void Close();

    engine::RoutineHandle fillCor_;
};

}  // namespace game
