/*
 * Builds the options screen, keeps its toggles in step with the stored settings and runs the
 * actions behind its buttons. Awake needs a live GameManager: it builds the layout, loads the
 * settings and pushes them into the toggles. The motto and the rename share one input box, and
 * categortIndex, set when the box opens, decides which of them Btn_Change carries out. Moving the
 * device and quitting first ask through Message, and their real work runs from the handler queued
 * there.
 */
#include "game/ui/Option.h"

#include "engine/platform/Device.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/online/FirebaseManager.h"
#include "game/online/NicknameRule.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Credits.h"
#include "game/ui/Loading.h"
#include "game/ui/Message.h"
#include "game/ui/TopState.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UiLayout.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace {

constexpr float kQuitSeconds = 5;
constexpr float kQuitOverlay = 0.31f;
constexpr float kRowHeight = 60;
const char* const kNameTaken = "이미 존재하는 이름입니다";

engine::ui::Toggle& MakeToggle(engine::Node& parent, const std::string& name,
                               const std::string& label, float y) {
    auto& toggle = engine::ui::Make<engine::ui::Toggle>(parent, name, {30, y, 420, kRowHeight - 8});
    toggle.label = label;
    return toggle;
}

// True once: the first change event of a toggle, the one Awake's setting raises.
bool IsFirstCall(bool& isFirst) {
    // The flag reads the other way round from its name: it is false until the first event has come
    // and true from then on.
    if (isFirst) return false;
    isFirst = true;
    return true;
}

}  // namespace

void Option::Awake() {
    if (!RegisterSingleton()) return;
    isFirst1 = false;
    isFirst2 = false;
    MakeLayout();
    GameManager& gm = *GameManager::instance;
    isBGMSound = gm.LoadIsBGMSound();
    isEffectSound = gm.LoadIsEffectSound();
    isFloatingToggle = gm.LoadFloatingToggle();
    isEffectToggle = gm.LoadEffectToggle();
    // The floating text and hit effect settings are applied directly here because their toggle
    // handlers skip the first change event, the one raised below.
    UiLinks::SetFloatingT(scene(), isFloatingToggle);
    UiLinks::SetEffectT(scene(), isEffectToggle);
    UiLinks::SetEffectSound(scene(), isEffectSound);
    // Setting a toggle runs its handler, which applies and stores the value again.
    bgmSoundToggle->SetIsOn(isBGMSound);
    effectSoundToggle->SetIsOn(isEffectSound);
    simpleStringToggle->SetIsOn(gm.LoadIsSimpleString());
    floatingToggle->SetIsOn(isFloatingToggle);
    effectToggle->SetIsOn(isEffectToggle);
    inputBox->SetActive(false);
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->option = this;
        canvas->SetWidgetToggle(EnumWidget::OPTION, node());
    }
    node().SetActive(false);
}

void Option::MakeLayout() {
    UiLayout::Backdrop(node());
    engine::Node& window = UiLayout::Window(node(), "window", {30, 90, 480, 780});
    engine::ui::Make<engine::ui::Text>(window, "titleTxt", {20, 16, 380, 48}, "<b>설정</b>", 32);
    UiLayout::CloseButton(window, "Btn_Close")
        .Bind("EnableWidget", [this] { EnableWidget(false); }, {"false"});
    MakeToggles(window);
    MakeButtons(window);
    MakeInputBox();
    credits = &engine::ui::MakeFill(node(), "creditsBox").AddComponent<Credits>();
}

void Option::Btn_Credits() {
    if (credits) credits->Open();
}

void Option::MakeToggles(engine::Node& window) {
    // Each row adds kRowHeight, so the five toggles sit at y 80, 140, 200, 260 and 320, each 52
    // high with a gap of 8.
    float y = 80;
    bgmSoundToggle = &MakeToggle(window, "bgmSoundToggle", "배경음악", y);
    bgmSoundToggle->Bind("Btn_BGMSound", [this](bool) { Btn_BGMSound(); });
    effectSoundToggle = &MakeToggle(window, "effectSoundToggle", "효과음", y += kRowHeight);
    effectSoundToggle->Bind("Btn_EffectSound", [this](bool) { Btn_EffectSound(); });
    simpleStringToggle =
        &MakeToggle(window, "simpleStringToggle", "숫자 간략히 보기", y += kRowHeight);
    simpleStringToggle->Bind("Btn_SimpleString", [this](bool) { Btn_SimpleString(); });
    floatingToggle = &MakeToggle(window, "floatingToggle", "데미지 텍스트", y += kRowHeight);
    floatingToggle->Bind("Btn_FloatingToggle", [this](bool) { Btn_FloatingToggle(); });
    effectToggle = &MakeToggle(window, "effectToggle", "타격 이펙트", y += kRowHeight);
    effectToggle->Bind("Btn_EffectToggle", [this](bool) { Btn_EffectToggle(); });
}

void Option::MakeButtons(engine::Node& window) {
    struct Entry {
        const char* name;
        const char* label;
        void (Option::*handler)();
    };
    const Entry entries[] = {
        {"Btn_Motto", "좌우명", &Option::Btn_Motto},
        {"Btn_Rename", "이름 변경", &Option::Btn_Rename},
        {"Btn_MoveDevice", "기기 이동", &Option::Btn_MoveDevice},
        {"Btn_OpenURL", "커뮤니티", &Option::Btn_OpenURL},
        {"Btn_Quit", "저장 후 종료", &Option::Btn_Quit},
        {"Btn_Credits", "크레딧", &Option::Btn_Credits},
        // Last, alone on its row at both columns' width: its label is too long for one column.
        {"Btn_TutoSkip", "튜토리얼 건너뛰기", &Option::Btn_TutoSkip},
    };
    // Starts 20 below the five toggle rows: 80 + 300 + 20 = 400. The 5 has to follow the number of
    // toggles made in MakeToggles.
    float y = 80 + 5 * kRowHeight + 20;
    for (size_t i = 0; i < std::size(entries); ++i) {
        const Entry& e = entries[i];
        // Even entries go left, odd ones right, and i / 2 is the row. With seven entries, i = 6
        // lands at x 30, y 400 + 3 * 80 = 640; as the last one without a right neighbour it gets
        // the width 420, which spans both columns from 30 to 450.
        float x = i % 2 == 0 ? 30 : 250;
        float row = y + static_cast<float>(i / 2) * 80;
        const bool alone = i % 2 == 0 && i + 1 == std::size(entries);
        // The member pointer is copied into the lambda because entries is local and gone by the
        // time a button is pressed.
        engine::ui::MakeButton(window, e.name, {x, row, alone ? 420.0f : 200.0f, 64}, e.label)
            .Bind(e.name, [this, h = e.handler] { (this->*h)(); });
    }
}

void Option::MakeInputBox() {
    engine::Node& box = engine::ui::MakeFill(node(), "inputBox");
    UiLayout::Backdrop(box);
    engine::Node& window = UiLayout::Window(box, "window", {40, 330, 460, 320});
    inputTitleTxt =
        &engine::ui::Make<engine::ui::Text>(window, "inputTitleTxt", {20, 16, 420, 50}, "", 28);
    inputField = &engine::ui::Make<engine::ui::InputField>(window, "inputField", {30, 80, 400, 64});
    renameNoticeBox = &engine::ui::MakeNode(window, "renameNoticeBox", {30, 150, 400, 60});
    engine::ui::Make<engine::ui::Text>(
        *renameNoticeBox, "noticeTxt", {0, 0, 400, 60},
        "이름 변경에는 <color=#FFD700>금괴 200개</color>가 필요합니다", 20);
    auto& cancel = engine::ui::MakeButton(window, "Btn_Cancel", {30, 230, 190, 64}, "취소");
    cancel.Bind("Btn_Cancel", [this] { Btn_Cancel(); });
    cancel.backKey = true;
    engine::ui::MakeButton(window, "Btn_Change", {240, 230, 190, 64}, "변경")
        .Bind("Btn_Change", [this] { Btn_Change(); });
    inputBox = &box;
}

void Option::EnableWidget(bool isEnable) {
    UiLinks::PlayEffect(scene(), isEnable ? 1 : 0);
    node().SetActive(isEnable);
}

// --- Preferences.

void Option::SetBGMSound(bool isEnable) {
    isBGMSound = isEnable;
    UiLinks::SetBGMSound(scene(), isEnable);
    GameManager::instance->SaveIsBGMSound(isEnable);
}

void Option::SetEffectSound(bool isEnable) {
    isEffectSound = isEnable;
    UiLinks::SetEffectSound(scene(), isEnable);
    GameManager::instance->SaveIsEffectSound(isEnable);
}

// Redraws the gold at once so that it follows the new setting. The flag is set before
// ToSimpleString is called, so the call can already see it. With no top bar, or no nickname in the
// record, the setting changes without a redraw.
void Option::SetSimpleString(bool isEnable) {
    GameManager& gm = *GameManager::instance;
    gm.SaveIsSimpleString(isEnable);
    gm.isSimpleString = isEnable;
    if (TopState::instance && !gm.record().nickname.empty())
        TopState::instance->goldTxt->text = gm.ToSimpleString(gm.record().gold);
}

void Option::Btn_BGMSound() {
    SetBGMSound(bgmSoundToggle->isOn());
}

void Option::Btn_EffectSound() {
    SetEffectSound(effectSoundToggle->isOn());
}

void Option::Btn_SimpleString() {
    SetSimpleString(simpleStringToggle->isOn());
}

void Option::Btn_FloatingToggle() {
    if (IsFirstCall(isFirst1)) return;
    isFloatingToggle = floatingToggle->isOn();
    GameManager::instance->SaveFloatingToggle(isFloatingToggle);
    UiLinks::SetFloatingT(scene(), isFloatingToggle);
}

void Option::Btn_EffectToggle() {
    // This toggle has a flag of its own because each of the two raises its own first event; a
    // shared flag would let the second one through.
    if (IsFirstCall(isFirst2)) return;
    isEffectToggle = effectToggle->isOn();
    GameManager::instance->SaveEffectToggle(isEffectToggle);
    UiLinks::SetEffectT(scene(), isEffectToggle);
}

// --- The input box: motto and rename.

void Option::OpenInputBox(EnumCategory category, const std::string& title, const std::string& text,
                          bool notice) {
    // Btn_Change reads the category later, so each opening has to set it. The title is rewritten
    // each time too, which removes a taken-name notice left by ChangeNickname.
    categortIndex = category;
    inputBox->SetActive(true);
    inputTitleTxt->text = title;
    inputField->SetText(text);
    renameNoticeBox->SetActive(notice);
}

void Option::Btn_Motto() {
    UiLinks::PlayEffect(scene(), 0);
    OpenInputBox(MOTTO, "나의 좌우명은..", GameManager::instance->LoadMotto(), false);
}

void Option::Btn_Rename() {
    UiLinks::PlayEffect(scene(), 0);
    OpenInputBox(RENAME, "나의 새로운 이름은..", "", true);
}

void Option::Btn_Change() {
    // The connection check covers the motto as well as the rename; when it fails, neither is
    // attempted and the typed text stays in the box.
    if (!GameManager::instance->CheckInternet()) return;
    if (categortIndex == MOTTO)
        ChangeMotto(inputField->text());
    else
        ChangeNickname(inputField->text());
}

void Option::ChangeMotto(const std::string& motto) {
    // The limit counts UTF-16 code units, not bytes: a Hangul syllable is one unit, so 15 of them
    // pass, while an emoji outside the basic plane takes two, so eight make 16 and are refused. A
    // negative length gets the too-long notice as well. Refusals return before the box is hidden,
    // so the text can be corrected.
    int32_t length = NicknameRule::Utf16Length(motto);
    if (length == 0) {
        Message::instance->Setting("좌우명이 너무 짧습니다", "확인", false);
        return;
    }
    if (length < 0 || length > kMaxMottoLength) {
        Message::instance->Setting("좌우명이 너무 깁니다", "확인", false);
        return;
    }
    UiLinks::PlayEffect(scene(), 37);
    if (CanvasManager::instance) CanvasManager::instance->ShowMotto(motto);
    GameManager::instance->SaveMotto(motto);
    inputBox->SetActive(false);
}

void Option::ChangeNickname(const std::string& nickname) {
    FirebaseManager* online = FirebaseManager::instance;
    if (!online) return;
    // The price, the name rule and the lookup are the online services'; the box shows the outcome.
    online->TryRename(nickname, [this](FirebaseManager::EnumRename outcome) {
        // A taken name keeps the box open, with the notice in place of the title, so another name
        // can be tried. The other outcomes close it, but only DONE changes the shown nickname,
        // which is read back from the record rather than from the typed text.
        if (outcome == FirebaseManager::EnumRename::TAKEN) {
            UiLinks::PlayEffect(scene(), 0);
            inputTitleTxt->text = kNameTaken;
            return;
        }
        inputBox->SetActive(false);
        if (outcome == FirebaseManager::EnumRename::DONE && TopState::instance)
            TopState::instance->nicknameTxt->text = GameManager::instance->record().nickname;
    });
}

void Option::Btn_Cancel() {
    UiLinks::PlayEffect(scene(), 0);
    inputBox->SetActive(false);
}

// --- Device move, quit, forum, tutorial skip.

void Option::Btn_MoveDevice() {
    Message::instance->Setting("정말 기기 이동을 하시겠습니까?\n(데이터 이동)", "확인", true);
    // Queued after Setting, which empties the list: pushed earlier, the handler would be lost and
    // confirming would only close the dialog. Cancel needs no handler, as Close hides the dialog
    // by itself.
    Message::onBtn.push_back([this] { Btn_MoveDevice_(); });
}

void Option::Btn_MoveDevice_() {
    if (FirebaseManager::instance) FirebaseManager::instance->MoveDevice();
}

void Option::Btn_Quit() {
    Message::instance->Setting("저장 후 게임을 종료하시겠습니까?", "종료", true);
    Message::onBtn.push_back([this] { Btn_Quit_(); });
}

void Option::Btn_Quit_() {
    if (FirebaseManager::instance) FirebaseManager::instance->SavePlayerDT();
    StartQuit_();
}

void Option::StartQuit_() {
    // The options screen may be closed by now; the canvas root always runs.
    CanvasManager::instance->StartRoutine(StartQuitCor());
}

engine::Routine Option::StartQuitCor() {
    if (Loading::instance) Loading::instance->LoadingSetting(kQuitOverlay);
    // When this is reached from the confirm dialog, Close has already hidden that dialog and taken
    // its handlers, so the notice stays up.
    Message::instance->Setting("잠시만 기다려 주세요", "확인", false);
    // After the wait only singletons are used and no member of Option, so the rest does not depend
    // on this screen's state.
    co_await engine::Wait(kQuitSeconds);
    if (Loading::instance) Loading::instance->DisableLoading();
    GameManager::instance->QuitGame();
}

void Option::Btn_OpenURL() {
    if (auto* device = scene().service<engine::Device>()) device->OpenURL(kForumUrl);
}

void Option::Btn_TutoSkip() {
    Tutorial* tutorial = Tutorial::instance;
    // With no tutorial present nothing is saved either, so the stored progress stays as it was.
    if (!tutorial) return;
    tutorial->node().SetActive(true);
    GameManager::instance->SaveTutorial(Tutorial::FINISHED);
    tutorial->Setting(Tutorial::FINISHED);
}

bool Option::isInputBoxShown() const {
    return inputBox->activeSelf();
}

}  // namespace game
