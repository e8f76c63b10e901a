/*
 * Shows a single dialog box, with one button or two, and runs the handlers that callers queue for
 * the pressed button. Awake builds the hidden box; Setting fills it, shows it and empties both
 * handler lists, so handlers count only when added after it. A press goes through btn or
 * Btn_CancelBtn into Close, which hides the box before running what was queued.
 */
#include "game/ui/Message.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/UiLayout.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace {
constexpr engine::RectF kBox{50, 320, 440, 320};
constexpr engine::RectF kConfirmAlone{130, 236, 180, 64};
constexpr engine::RectF kConfirmBesideCancel{236, 236, 180, 64};
constexpr engine::RectF kCancel{24, 236, 180, 64};
}  // namespace

std::vector<std::function<void()>> Message::onBtn;
std::vector<std::function<void()>> Message::onCancel;

void Message::Awake() {
    if (!RegisterSingleton()) return;
    onBtn.clear();
    onCancel.clear();
    MakeLayout();
    if (CanvasManager::instance) CanvasManager::instance->message = this;
    node().SetActive(false);
}

void Message::MakeLayout() {
    UiLayout::Backdrop(node());
    engine::Node& box = UiLayout::Dialog(node(), "box", kBox);
    messageTxt = &engine::ui::Make<engine::ui::Text>(box, "messageTxt", {20, 20, 400, 200}, "", 26);
    auto& confirm = engine::ui::MakeButton(box, "btn", kConfirmAlone, " ");
    confirm.Bind("btn", [this] { btn(); });
    confirmBtn_ = &confirm.node();
    buttonTxt = confirm.node().Find("Text")->GetComponent<engine::ui::Text>();
    auto& cancel = engine::ui::MakeButton(box, "cancelBtnBox", kCancel, kCancelText);
    cancel.Bind("Btn_CancelBtn", [this] { Btn_CancelBtn(); });
    cancel.backKey = true;
    cancelBtnBox = &cancel.node();
    cancelTxt = cancel.node().Find("Text")->GetComponent<engine::ui::Text>();
}

void Message::OnDestroy() {
    // The handler list is shared: a dialog that goes away takes its handlers with it.
    if (instance == this) {
        onBtn.clear();
        onCancel.clear();
    }
}

void Message::Setting(const std::string& text, const std::string& button, bool isCancelBtn) {
    UiLinks::PlayEffect(scene(), 5);
    node().SetActive(true);
    cancelBtnBox->SetActive(isCancelBtn);
    // Both places lie in the 440-wide box. Alone, the button spans x 130 to 310 and is centred;
    // beside cancel, which ends at 204, it spans 236 to 416 and leaves a margin of 24, the same as
    // cancel has on the left.
    engine::RectF place = isCancelBtn ? kConfirmBesideCancel : kConfirmAlone;
    confirmBtn_->GetComponent<engine::ui::RectTransform>()->SetRect(place.x, place.y, place.w,
                                                                    place.h);
    onBtn.clear();
    onCancel.clear();
    messageTxt->text = text;
    buttonTxt->text = button;
    cancelTxt->text = kCancelText;
}

void Message::Notice(const std::string& text) {
    if (instance) instance->Setting(text, "확인", false);
}

void Message::SettingChoice(const std::string& text, const std::string& button,
                            const std::string& cancel) {
    // Setting puts the default label back on the cancel button, so the custom one has to be
    // written after it.
    Setting(text, button, true);
    cancelTxt->text = cancel;
}

void Message::btn() {
    Close(onBtn);
}

void Message::Btn_CancelBtn() {
    Close(onCancel);
}

void Message::Close(std::vector<std::function<void()>>& handlers) {
    UiLinks::PlayEffect(scene(), 0);
    // The handlers move into a local list because one of them may call Setting, which clears the
    // shared lists and would otherwise destroy the functions being run. The clears also drop what
    // was queued for the other button.
    auto pressed = std::move(handlers);
    onBtn.clear();
    onCancel.clear();
    node().SetActive(false);
    for (auto& handler : pressed) handler();
}

bool Message::isShown() const {
    return node().activeSelf();
}

bool Message::isCancelShown() const {
    return cancelBtnBox->activeSelf();
}

}  // namespace game
