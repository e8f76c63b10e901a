#pragma once
// The start screen, up while the game signs in, with the name box where a new player names the
// character. The sign-in decides what the box asks and what a typed name does; the screen shows
// it and reports the confirm button.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Node;
namespace ui {
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class Cover : public engine::Component, public engine::Singleton<Cover> {
  public:
    void Awake() override;  // the name box starts hidden

    // Shows the name box with this prompt and an empty name field.
    void ShowCreateCharacterBox(const std::string& prompt);
    void SetPrompt(const std::string& prompt);
    // What the player typed into the name field.
    void SetInput(const std::string& name);
    // The name box's confirm button: the click, then the typed name goes to `onSubmit`.
    void btn();

    bool isCreateCharacterBoxShown() const;
    const std::string& prompt() const;
    const std::string& input() const;

    std::function<void(const std::string& name)> onSubmit;

    engine::Node* createCharacterBox = nullptr;
    engine::ui::Text* messageTxt = nullptr;
    engine::ui::InputField* inputField = nullptr;

  private:
    void MakeLayout();
};

}  // namespace game
