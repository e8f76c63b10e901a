#pragma once
// The one shared dialog box. Callers add their handlers to `onBtn` right after `Setting`; a
// second `Setting` replaces the dialog and drops the first one's handlers.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine::ui {
class Text;
}

namespace game {

class Message : public engine::Component, public engine::Singleton<Message> {
  public:
    void Awake() override;  // builds the box, hidden
    void OnDestroy() override;

    void Setting(const std::string& messageTxt, const std::string& buttonTxt, bool isCancelBtn);
    // The confirm button: the dialog hides, then every handler runs in the order added.
    void btn();
    // The cancel button: hides the dialog without calling anything.
    void Btn_CancelBtn();

    bool isShown() const;
    bool isCancelShown() const;

    engine::ui::Text* messageTxt = nullptr;
    engine::ui::Text* buttonTxt = nullptr;
    engine::Node* cancelBtnBox = nullptr;
    // Shared by every dialog; emptied by each Setting.
    static std::vector<std::function<void()>> onBtn;

  private:
    void MakeLayout();

    engine::Node* confirmBtn_ = nullptr;
};

}  // namespace game
