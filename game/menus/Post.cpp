/*
 * Fills the mailbox from the cloud's mail list and pays out what it shows. UpdatePost starts a
 * routine that waits for the list, moves the account's index to the end, and hands each unexpired
 * mail to AddMail, which stores its code and makes its row. Btn_GetPost later takes the stored
 * codes, pays them through the reward table and closes the window. When there is nothing to offer,
 * the routine closes the window itself.
 */
#include "game/menus/Post.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/Split.h"
#include "game/menus/PostSlot.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Loading.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {

constexpr float kOverlay = 0.31f;
// Below the tutorial's task line, as the other menus.
constexpr engine::RectF kWindowRect{30, 270, 480, 560};
constexpr engine::RectF kListRect{10, 70, 460, 400};

// One payable code. The row's label and the amounts paid both come from here, so a changed amount
// needs its label changed with it.
struct Reward {
    const char* code;
    const char* label;
    int32_t coin;   // gold bars
    int32_t torch;  // "Etc0"
};
constexpr Reward kRewards[] = {
    {"coin10", "금괴 x10", 10, 0},    {"coin50", "금괴 x50", 50, 0},
    {"coin100", "금괴 x100", 100, 0}, {"coin200", "금괴 x200", 200, 0},
    {"coin300", "금괴 x300", 300, 0}, {"coin400", "금괴 x400", 400, 0},
    {"coin500", "금괴 x500", 500, 0}, {"coin1000", "금괴 x1000", 1000, 0},
    {"Etc010", "횃불 x10", 0, 10},    {"Etc020", "횃불 x20", 0, 20},
    {"Etc030", "횃불 x30", 0, 30},
};

// Exact, case-sensitive match. The result points into the constant table, so it stays valid for
// the whole run; an unknown code gives null, which both callers check.
const Reward* RewardOf(const std::string& code) {
    auto found = std::find_if(std::begin(kRewards), std::end(kRewards),
                              [&](const Reward& r) { return code == r.code; });
    return found == std::end(kRewards) ? nullptr : found;
}

// "CODE_TEXT_EXPIRY" in its parts; a missing part is "".
std::vector<std::string> MailParts(const std::string& entry) {
    // The underscore is the separator, so neither the code nor the text may contain one, or the
    // third part would no longer be the expiry.
    std::vector<std::string> parts = SplitUnderscores(entry);
    // Only ever lengthens: one part is padded to three, four stay four. The caller can then read
    // parts 0 to 2 without checking.
    parts.resize(std::max<size_t>(parts.size(), 3));
    return parts;
}

}  // namespace

void Post::Awake() {
    // A second Post stops here, before it can build widgets or replace the first one's links.
    if (!RegisterSingleton()) return;
    BuildLayout();
    if (CanvasManager::instance) CanvasManager::instance->post = this;
    if (GameManager* gm = GameManager::instance) {
        gm->showPost = [this] {
            node().SetActive(true);
            UpdatePost();
        };
    }
}

void Post::BuildLayout() {
    engine::Node& root = node();
    UiLayout::Backdrop(root);
    engine::Node& window = UiLayout::Window(root, "postWindow", kWindowRect);
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 380, 44}, "<b>우편함</b>", 30,
                       engine::TextAlign::Left);
    contents = &UiLayout::List(window, "contents", kListRect, 1, {kListRect.w - 16, 68}, {0, 6});
    ui::MakeButton(window, "Btn_GetPost", {140, 484, 200, 60}, "모두 받기", "Sprite/BtnGreen")
        .Bind("Btn_GetPost", [this] { Btn_GetPost(); });
}

void Post::UpdatePost() {
    // Ends a fill still waiting for the cloud, so two of them can't both add rows.
    fillCor_.Stop();
    fillCor_ = StartRoutine(UpdatePostCor());
}

engine::Routine Post::UpdatePostCor() {
    FirebaseManager* online = FirebaseManager::instance;
    if (Loading::instance) Loading::instance->LoadingSetting(kOverlay);
    if (online) online->LoadPost();
    // Passes at once when there is no FirebaseManager. The routine doesn't pause again after this,
    // so the index, the lists and the rows change in one go.
    co_await engine::WaitUntil([online] { return !online || !online->isWaiting; });
    const int32_t p = online ? online->userInfo.postIndex : 0;
    const std::vector<std::string>* list = online ? &online->postInfo.name : nullptr;
    // The test for online comes first because list is null without it. The last test means the
    // final entry was already offered: with 8 entries, an index of 7 leaves nothing new.
    if (!online || !online->isSuccess || !online->postInfo.onoff || list->size() <= 2 ||
        p >= static_cast<int32_t>(list->size()) - 1) {
        if (Loading::instance) Loading::instance->DisableLoading();
        Close();
        co_return;
    }
    // Moved before the claim: a mail shown is a mail given, even when the game ends first.
    online->SetPostIndex(static_cast<int32_t>(list->size()) - 1);
    rewardStrList.clear();
    rewardExplainList.clear();
    // Resumes after the last mail offered. With 8 entries, an index of 4 gives 5 to 7, while a new
    // account's 0 gives 2 to 7 because kFirstMail wins over 1.
    for (int32_t i = std::max(kFirstMail, p + 1); i < static_cast<int32_t>(list->size()); ++i) {
        std::vector<std::string> parts = MailParts((*list)[static_cast<size_t>(i)]);
        // An expired mail gets no row and won't come back, since the index has already moved past
        // it.
        if (FirebaseManager::ConvertTime(parts[2]).IsLaterDateThan(online->time))
            AddMail(parts[0], parts[1]);
    }
    if (Loading::instance) Loading::instance->DisableLoading();
    // Every new mail had expired, so there is no reason to keep an empty window open.
    if (rewardStrList.empty()) Close();
}

// An unknown code still gets a row, with an empty reward name, and pays nothing when claimed.
void Post::AddMail(const std::string& code, const std::string& text) {
    rewardStrList.push_back(code);
    rewardExplainList.push_back(text);
    engine::Node& row = scene().Instantiate("Prefabs/PostSlot", contents);
    row.transform.scale = {1, 1, 1};
    PostSlot& slot = *row.GetComponent<PostSlot>();
    slot.explain->text = text;
    slot.name->text = GetPostName(code);
}

void Post::Btn_GetPost() {
    SoundManager::instance->PlayEffect(0);
    SoundManager::instance->PlayEffect(15);
    // Emptied as it is paid, so nothing can be paid twice.
    std::vector<std::string> codes;
    // The codes leave the member before the first payment, so another press finds an empty list.
    codes.swap(rewardStrList);
    for (const std::string& code : codes) GetPostReward(code);
    Close();
}

bool Post::GetPostReward(const std::string& name) {
    const Reward* reward = RewardOf(name);
    GameManager* gm = GameManager::instance;
    if (!reward || !gm) return false;
    // Gold bars and torches are handled apart, and each store is saved only when its own amount
    // was paid.
    if (reward->coin > 0) {
        gm->AddCoin(reward->coin);
        gm->SaveCoin();
    }
    if (reward->torch > 0 && gm->SetEtc("Etc0", reward->torch)) gm->SaveEtcList();
    return true;
}

std::string Post::GetPostName(const std::string& name) {
    const Reward* reward = RewardOf(name);
    return reward ? reward->label : "";
}

void Post::Close() {
    node().SetActive(false);
}

}  // namespace game
