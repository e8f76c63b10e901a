#include "game/ui/BackKey.h"

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/Message.h"
#include "game/ui/TopMenu.h"

namespace game {

void BackKey::Update(float) {
    if (engine::Input::Of(scene()).TakePress(engine::Key::Escape)) Press();
}

void BackKey::Press() {
    // A dialog without a cancel waits for its one button: the key neither dismisses it (its
    // handlers would not run) nor reaches the windows under it.
    Message* message = Message::instance;
    if (message && message->isShown() && !message->isCancelShown()) return;
    if (engine::ui::UiSystem::Of(scene()).PressBack()) return;
    if (TopMenu::instance) TopMenu::instance->Btn_EnableOption();
}

}  // namespace game
