#pragma once
// The one shared dialog box. Callers add their handlers to `onBtn` (and, for a dialog of two
// choices, to `onCancel`) right after `Setting`; a second `Setting` replaces the dialog and drops
// the first one's handlers.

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
    // A notice with its one "확인" button; nothing when there is no dialog box.
    static void Notice(const std::string& messageTxt);
    // A dialog of two choices: the cancel button is shown, labelled `cancelTxt`.
    void SettingChoice(const std::string& messageTxt, const std::string& buttonTxt,
                       const std::string& cancelTxt);
    // The confirm button: the dialog hides, then every handler of `onBtn` runs in the order added.
    void btn();
    // The cancel button: the dialog hides, then every handler of `onCancel` runs (most dialogs
    // have none).
    void Btn_CancelBtn();

    bool isShown() const;
    bool isCancelShown() const;

    engine::ui::Text* messageTxt = nullptr;
    engine::ui::Text* buttonTxt = nullptr;
    engine::Node* cancelBtnBox = nullptr;
    engine::ui::Text* cancelTxt = nullptr;
    static constexpr const char* kCancelText = "취소";
    // The text of a call to the cloud that failed (a board read, a refused write).
    static constexpr const char* kConnectionFailedText = "연결 실패";
    // Shared by every dialog; emptied by each Setting.
    static std::vector<std::function<void()>> onBtn;
    static std::vector<std::function<void()>> onCancel;

  private:
    void MakeLayout();
    // Runs `handlers` as they were when pressed, after hiding: a handler may open the next dialog.
    void Close(std::vector<std::function<void()>>& handlers);

    engine::Node* confirmBtn_ = nullptr;
};

}  // namespace game
