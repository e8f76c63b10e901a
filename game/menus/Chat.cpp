/*
 * Shows the chat window, downloads its lines and sends the player's own. Opening the window starts
 * a routine that loads the whole text, splits it into lines and puts them into a fixed set of
 * slots, then waits and repeats until the window is closed. The download callback hands its result
 * to the routine through isRead_, body_ and isReading_. Sending goes through a row of checks
 * before the post, and the answer may put the text back into the field.
 */
#include "game/menus/Chat.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/menus/ChatSlot.h"
#include "game/online/FirebaseManager.h"
#include "game/online/NicknameRule.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"

namespace game {

namespace {

// The window stands on this line of the screen, left, and grows upwards.
constexpr float kWindowBottom = 812;
constexpr float kWindowLeft = 10;

constexpr const char* kCoolDownText = "잠시 후 보낼 수 있습니다";
constexpr int32_t kTooOften = 429;  // the cloud's answer to too many lines

// Compares characters directly, so the bytes of Korean text are never taken for digits.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Splits the body at line feeds and drops a trailing carriage return. Two leading digits are the
// tier: "07hello" becomes tier 7 and "hello". A line feed at the very end adds no line, but an
// empty line in the middle is kept.
std::vector<Chat::Line> Chat::ReadLines(const std::string& body) {
    std::vector<Line> lines;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos) end = body.size();
        std::string text = body.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        Line line;
        if (text.size() >= 2 && IsDigit(text[0]) && IsDigit(text[1])) {
            line.tier = (text[0] - '0') * 10 + (text[1] - '0');
            line.text = text.substr(2);
        } else {
            // Not a line the cloud wrote: shown as it came, without a badge.
            line.text = text;
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

void Chat::Awake() {
    // A second instance stops here, before it builds widgets or replaces the canvas's chat
    // pointer.
    if (!RegisterSingleton()) return;
    BuildLayout();
    chatSlotList.clear();
    for (int32_t i = 0; i < kSlotCount; ++i) {
        engine::Node& slot = scene().Instantiate("Prefabs/ChatSlot", chatContents);
        slot.name = "ChatSlot[" + std::to_string(i) + "]";
        slot.transform.scale = {1, 1, 1};
        slot.SetActive(false);
        chatSlotList.push_back(slot.GetComponent<ChatSlot>());
    }
    sizeIndex = 2;
    chatBox->SetActive(false);
    if (CanvasManager::instance) CanvasManager::instance->chat = this;
}

// False as well before Awake has built the window.
bool Chat::isOpen() const {
    return chatBox && chatBox->activeSelf();
}

// Works as a switch: closes an open window and stops its reading, or opens it and starts a new
// reading at once.
void Chat::EnableWidget() {
    if (isOpen()) {
        SoundManager::instance->PlayEffect(0);
        readCor_.Stop();
        isReading_ = false;
        chatBox->SetActive(false);
        return;
    }
    SoundManager::instance->PlayEffect(1);
    chatBox->SetActive(true);
    const FirebaseManager* online = FirebaseManager::instance;
    // Judged once the server's time is known: before it a ban of "never" would read as today.
    if (!isInit && online && online->time != DateTime::Min()) {
        isInit = true;
        // Only a later date lifts the ban, so the player is still barred on the last day itself.
        isChatLimit = !online->time.IsLaterDateThan(
            FirebaseManager::ConvertTime(online->userInfo.loginLimitTime));
    }
    UpdateChatSize();
    // Stops any routine still held, so two reading loops never run side by side.
    readCor_.Stop();
    readCor_ = StartRoutine(ReadChatCor());
}

engine::Routine Chat::ReadChatCor() {
    while (true) {
        FirebaseManager* online = FirebaseManager::instance;
        if (!online) co_return;
        // Set before the request, so that a callback arriving at once still ends the wait below.
        isReading_ = true;
        online->LoadChat([this](bool ok, const std::string& body) {
            isRead_ = ok;
            body_ = body;
            isReading_ = false;
        });
        co_await engine::WaitUntil([this] { return !isReading_; });
        // A failed download keeps the lines already shown.
        if (isRead_) ShowLines(ReadLines(body_));
        // Counted from the end of the download, so a slow one delays the next request instead of
        // overlapping it.
        co_await engine::Wait(kReadSeconds);
    }
}

// Fills the slots in order from the first line. Lines beyond the last slot are not shown, and
// slots without a line are hidden.
void Chat::ShowLines(const std::vector<Line>& lines) {
    engine::AssetLibrary& assets = engine::Renderer::Of(scene()).assets();
    const GameManager* gm = GameManager::instance;
    for (size_t i = 0; i < chatSlotList.size(); ++i) {
        ChatSlot& slot = *chatSlotList[i];
        if (i >= lines.size()) {
            slot.node().SetActive(false);
            continue;
        }
        slot.node().SetActive(true);
        const std::string badge = gm ? gm->GetGoldRankTierSpr(lines[i].tier) : "";
        const bool hasBadge = lines[i].tier > 0 && assets.Exists(badge);
        slot.imgBox->SetActive(hasBadge);
        if (hasBadge) slot.tierImg->SetSprite(badge);
        // Escaped so that markup typed by a player appears as plain text and can't style the
        // window.
        slot.chatTxt->text = engine::EscapeRichText(lines[i].text);
    }
}

void Chat::Btn_SendChat() {
    SoundManager::instance->PlayEffect(0);
    GameManager* gm = GameManager::instance;
    FirebaseManager* online = FirebaseManager::instance;
    if (!gm || !online || online->userInfo.rankLimit) return;
    Message* message = Message::instance;
    if (isChatLimit) {
        if (message) message->Setting(BanText(), "확인", false);
        return;
    }
    if (gm->isSendDelay) {
        if (message) message->Setting(kCoolDownText, "확인", false);
        return;
    }
    const std::string text = chatInput->text();
    if (text.empty()) return;
    // Counts UTF-16 units, not bytes: a Hangul syllable is three bytes in UTF-8 but one unit. A
    // negative result is refused along with lengths over the limit.
    const int32_t length = NicknameRule::Utf16Length(text);
    if (length < 0 || length > kMaxChatLength) {
        if (message) message->Setting("메세지가 너무 길어요", "확인", false);
        return;
    }
    const int32_t tier = gm->lobbyGoldRankTier;
    // Padded to the two digits that ReadLines expects: 7 becomes "07" and 12 stays "12". This
    // holds for tiers from 0 to 99.
    const std::string tierText = (tier < 10 ? "0" : "") + std::to_string(tier);
    // Set before the post, so a second tap is stopped by the check above. The flag lives in
    // GameManager and so outlasts closing the window.
    gm->isSendDelay = true;
    chatInput->SetText("");
    gm->SendDelay();
    // The field is already empty by now, so the callback carries its own copy of the text for
    // OnPosted to restore.
    online->SendChat(tierText, gm->record().nickname, text,
                     [this, text](int32_t status) { OnPosted(status, text); });
}

void Chat::OnPosted(int32_t status, const std::string& text) {
    // The cloud counts the lines of a minute as well: past them the line is kept in the field
    // (unless something else was typed meanwhile) and the cool-down notice shown.
    if (status != kTooOften) return;
    if (chatInput->text().empty()) chatInput->SetText(text);
    Message::Notice(kCoolDownText);
}

std::string Chat::BanText() const {
    const FirebaseManager* online = FirebaseManager::instance;
    const DateTime until =
        FirebaseManager::ConvertTime(online ? online->userInfo.loginLimitTime : "");
    return "'" + std::to_string(until.year) + "년" + std::to_string(until.month) + "월" +
           std::to_string(until.day) + "일' 까지 채팅이 제한됩니다";
}

void Chat::Btn_EnableSizeBox() {
    SoundManager::instance->PlayEffect(0);
    // Steps 2, 0, 1 and back to 2.
    sizeIndex = sizeIndex == 2 ? 0 : sizeIndex + 1;
    UpdateChatSize();
}

// Step 0 uses chatSize1, steps 1 and 2 use chatSize2, and only step 2 shows the send row.
void Chat::UpdateChatSize() {
    const engine::Vec2 size = sizeIndex == 0 ? chatSize1 : chatSize2;
    const bool isSendShown = sizeIndex == 2;
    // The top is worked out from the fixed bottom line: a height of 300 puts it at 812 - 300 =
    // 512.
    chatBox->GetComponent<engine::ui::RectTransform>()->SetRect(kWindowLeft, kWindowBottom - size.y,
                                                                size.x, size.y);
    sendBox->SetActive(isSendShown);
    auto* view = linesView_->GetComponent<engine::ui::RectTransform>();
    // Shortens the view of the lines by the send row's height while that row is shown, and gives
    // the space back otherwise.
    view->offsetMax.y = isSendShown ? -kSendRowHeight : 0;
}

}  // namespace game
