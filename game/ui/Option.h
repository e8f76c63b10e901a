#pragma once
// The options screen: music, effects, compact numbers, floating texts and hit effects; the motto
// and the rename through one input box; the device move, the forum page, the tutorial skip and
// save-and-quit.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/time/Routine.h"

namespace engine {
class Node;
namespace ui {
class InputField;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace game {

class Credits;

class Option : public engine::Component, public engine::Singleton<Option> {
  public:
    // What the input box is for.
    enum EnumCategory : int32_t { MOTTO = 0, RENAME = 1 };
    static constexpr int32_t kMaxMottoLength = 15;  // UTF-16 code units
    static constexpr const char* kForumUrl = "https://changgo.example/forum";

    // Reads the stored settings into the toggles (each toggle's handler runs once) and hides.
    void Awake() override;

    void EnableWidget(bool isEnable);

    void SetBGMSound(bool isEnable);
    void SetEffectSound(bool isEnable);
    void SetSimpleString(bool isEnable);
    // The toggles' change handlers.
    void Btn_BGMSound();
    void Btn_EffectSound();
    void Btn_SimpleString();
    void Btn_FloatingToggle();
    void Btn_EffectToggle();

    void Btn_Motto();
    void Btn_Rename();
    // The input box's confirm.
    void Btn_Change();
    void Btn_Cancel();
    void Btn_MoveDevice();
    void Btn_MoveDevice_();
    void Btn_Quit();
    void Btn_Quit_();
    // Save-and-quit: the overlay and a wait, then the game ends. (The device move's own wait and
    // quit belong to FirebaseManager::MoveDevice.)
    void StartQuit_();
    void Btn_OpenURL();
    void Btn_TutoSkip();
    // Opens the credits window over the options.
    void Btn_Credits();

    bool isInputBoxShown() const;

    engine::ui::Toggle* bgmSoundToggle = nullptr;
    engine::ui::Toggle* effectSoundToggle = nullptr;
    engine::ui::Toggle* simpleStringToggle = nullptr;
    engine::ui::Toggle* floatingToggle = nullptr;
    engine::ui::Toggle* effectToggle = nullptr;
    bool isBGMSound = true;
    bool isEffectSound = true;
    bool isFloatingToggle = true;
    bool isEffectToggle = true;
    engine::Node* inputBox = nullptr;
    Credits* credits = nullptr;
    engine::ui::Text* inputTitleTxt = nullptr;
    engine::ui::InputField* inputField = nullptr;
    engine::Node* renameNoticeBox = nullptr;
    int32_t categortIndex = MOTTO;
    // The first change event of these two toggles comes from Awake setting them; it is ignored.
    bool isFirst1 = false;
    bool isFirst2 = false;

  private:
    void MakeLayout();
    void MakeToggles(engine::Node& window);
    void MakeButtons(engine::Node& window);
    void MakeInputBox();
    void OpenInputBox(EnumCategory category, const std::string& title, const std::string& text,
                      bool notice);
    void ChangeMotto(const std::string& motto);
    void ChangeNickname(const std::string& nickname);
    engine::Routine StartQuitCor();
};

}  // namespace game
