#pragma once
// The chat: a window over the play screen that shows the cloud's newest chat lines, read again
// every 0.1 s while it is open, each with its writer's rank-tier badge, and sends the player's
// own lines with a cool-down of 3 s, a length limit of 30 characters and the operators' ban.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"

namespace engine {
class Node;
namespace ui {
class InputField;
}  // namespace ui
}  // namespace engine

namespace game {

class ChatSlot;

class Chat : public engine::Component, public engine::Singleton<Chat> {
  public:
    static constexpr int32_t kSlotCount = 20;
    static constexpr int32_t kMaxChatLength = 30;  // UTF-16 code units, as the cloud counts them
    static constexpr float kReadSeconds = 0.1f;
    static constexpr float kSendRowHeight = 44;

    // A line of the export: two tier digits, then the text to show.
    struct Line {
        int32_t tier = 0;  // 0 when the line has no tier digits
        std::string text;
    };
    // The export's lines in order; a last line feed ends the last line rather than starting one.
    static std::vector<Line> ReadLines(const std::string& body);

    void Awake() override;

    // The chat button: opens or closes the window.
    void EnableWidget();
    void Btn_SendChat();
    void Btn_EnableSizeBox();
    void UpdateChatSize();

    bool isOpen() const;
    // Fills the slots from the export's lines: a badge for tiers 1 to 6, the text escaped.
    void ShowLines(const std::vector<Line>& lines);

    engine::ui::InputField* chatInput = nullptr;
    engine::Node* chatContents = nullptr;
    std::vector<ChatSlot*> chatSlotList;
    bool isInit = false;       // the ban has been looked at in this run
    bool isChatLimit = false;  // the player may not chat
    // The window's shapes: one line, and the full window (730 x 70 and 730 x 551.259 on a canvas
    // of 1080 x 1920, so half of that on ours).
    engine::Vec2 chatSize1{730 * 0.5f, 70 * 0.5f};
    engine::Vec2 chatSize2{730 * 0.5f, 551.259f * 0.5f};
    engine::Node* chatBox = nullptr;  // the window
    engine::Node* sendBox = nullptr;  // the input row
    int32_t sizeIndex = 2;

  private:
    void BuildLayout();  // ChatLayout.cpp
    engine::Routine ReadChatCor();
    // "'2025년3월1일' 까지 채팅이 제한됩니다" for the ban's last day.
    std::string BanText() const;
    // The cloud's answer to a sent line.
    void OnPosted(int32_t status, const std::string& text);

    engine::Node* linesView_ = nullptr;
    engine::RoutineHandle readCor_;
    bool isReading_ = false;
    bool isRead_ = false;
    std::string body_;
};

}  // namespace game
