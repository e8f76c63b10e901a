#pragma once
// The one shared dialog box. Callers add their handlers to `onBtn` right after `Setting`; a
// second `Setting` replaces the dialog and drops the first one's handlers.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

class Message : public engine::Component, public engine::Singleton<Message> {
public:
    void Awake() override;
    void OnDestroy() override;

    void Setting(const std::string& messageTxt, const std::string& buttonTxt, bool isCancelBtn);
    // The confirm button: every handler in the order added, then the dialog hides.
    void btn();
    // The cancel button: hides the dialog without calling anything.
    void Btn_CancelBtn();

    bool isShown() const { return shown_; }
    bool isCancelShown() const { return cancelShown_; }

    std::string messageTxt;
    std::string buttonTxt;
    // Shared by every dialog; emptied by each Setting.
    static std::vector<std::function<void()>> onBtn;

private:
    bool shown_ = false;
    bool cancelShown_ = false;
};

}  // namespace game
