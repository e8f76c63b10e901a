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

void Message::Awake() {
    if (!RegisterSingleton()) return;
    onBtn.clear();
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
    auto& cancel = engine::ui::MakeButton(box, "cancelBtnBox", kCancel, "취소");
    cancel.Bind("Btn_CancelBtn", [this] { Btn_CancelBtn(); });
    cancel.backKey = true;
    cancelBtnBox = &cancel.node();
}

void Message::OnDestroy() {
    // The handler list is shared: a dialog that goes away takes its handlers with it.
    if (instance == this) onBtn.clear();
}

void Message::Setting(const std::string& text, const std::string& button, bool isCancelBtn) {
    UiLinks::PlayEffect(scene(), 5);
    node().SetActive(true);
    cancelBtnBox->SetActive(isCancelBtn);
    engine::RectF place = isCancelBtn ? kConfirmBesideCancel : kConfirmAlone;
    confirmBtn_->GetComponent<engine::ui::RectTransform>()->SetRect(place.x, place.y, place.w,
                                                                    place.h);
    onBtn.clear();
    messageTxt->text = text;
    buttonTxt->text = button;
}

void Message::btn() {
    UiLinks::PlayEffect(scene(), 0);
    // A handler may open the next dialog: hide first, and run the list as it was when pressed.
    auto handlers = std::move(onBtn);
    onBtn.clear();
    node().SetActive(false);
    for (auto& handler : handlers) handler();
}

void Message::Btn_CancelBtn() {
    UiLinks::PlayEffect(scene(), 0);
    node().SetActive(false);
}

bool Message::isShown() const {
    return node().activeSelf();
}

bool Message::isCancelShown() const {
    return cancelBtnBox->activeSelf();
}

}  // namespace game
