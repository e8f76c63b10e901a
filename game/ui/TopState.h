#pragma once
// The top status bar: nickname, gold and gold bars.

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine::ui {
class Text;
}

namespace game {

class TopState : public engine::Component, public engine::Singleton<TopState> {
  public:
    void Awake() override;

    // All three from the record, the amounts through GameManager::ToSimpleString. The currency
    // operations rewrite the two amounts themselves, a rename the nickname.
    void Init();

    engine::ui::Text* nicknameTxt = nullptr;
    engine::ui::Text* goldTxt = nullptr;
    engine::ui::Text* coinTxt = nullptr;

  private:
    void MakeLayout();
};

}  // namespace game
