#include "game/ui/Cover.h"

namespace game {

void Cover::Awake() {
    if (!RegisterSingleton()) return;
    createCharacterBox_ = false;
}

void Cover::ShowCreateCharacterBox(const std::string& prompt) {
    createCharacterBox_ = true;
    messageTxt_ = prompt;
    inputField_.clear();
}

void Cover::btn() {
    if (onSubmit) onSubmit(inputField_);
}

}  // namespace game
