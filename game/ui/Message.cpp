#include "game/ui/Message.h"

namespace game {

std::vector<std::function<void()>> Message::onBtn;

void Message::Awake() {
    if (!RegisterSingleton()) return;
    onBtn.clear();
    shown_ = false;
}

void Message::OnDestroy() {
    // The handler list is shared: a dialog that goes away takes its handlers with it.
    if (instance == this) onBtn.clear();
}

void Message::Setting(const std::string& text, const std::string& button, bool isCancelBtn) {
    shown_ = true;
    cancelShown_ = isCancelBtn;
    onBtn.clear();
    messageTxt = text;
    buttonTxt = button;
}

void Message::btn() {
    // A handler may open the next dialog; run the list as it was when pressed.
    auto handlers = std::move(onBtn);
    onBtn.clear();
    shown_ = false;
    for (auto& handler : handlers) handler();
}

void Message::Btn_CancelBtn() { shown_ = false; }

}  // namespace game
