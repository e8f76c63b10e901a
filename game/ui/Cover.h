#pragma once
// The start screen, up while the game signs in, with the name box where a new player names the
// character. The sign-in decides what the box asks and what a typed name does; the screen shows
// it and reports the confirm button.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

class Cover : public engine::Component, public engine::Singleton<Cover> {
public:
    void Awake() override;  // the name box starts hidden

    // Shows the name box with this prompt and an empty name field.
    void ShowCreateCharacterBox(const std::string& prompt);
    void SetPrompt(const std::string& prompt) { messageTxt_ = prompt; }
    // What the player typed into the name field.
    void SetInput(const std::string& name) { inputField_ = name; }
    // The name box's confirm button: hands the typed name to `onSubmit`.
    void btn();

    bool isCreateCharacterBoxShown() const { return createCharacterBox_; }
    const std::string& prompt() const { return messageTxt_; }
    const std::string& input() const { return inputField_; }

    std::function<void(const std::string& name)> onSubmit;

private:
    bool createCharacterBox_ = false;
    std::string messageTxt_;
    std::string inputField_;
};

}  // namespace game
