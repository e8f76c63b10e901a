// Box C of the training panel, the job-skill box and the armed-stat box: their widgets, made
// once when the top menu is created.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/DataTableManager.h"
#include "game/ui/ArmedStatSlot.h"
#include "game/ui/TopMenu.h"
#include "game/ui/UiLayout.h"

namespace game {

namespace ui = engine::ui;

namespace {

// Makes the job page nested in the training panel and two boxes that cover the whole menu, one for
// job skills and one for armed stats. BuildStatUpBoxC creates the page, has BuildExpArea and
// BuildJobArea fill it, then adds the lock; the other two builders hang their boxes on the menu's
// root. Widgets that are updated later are kept as pointers in TopMenu's fields. Presses return to
// TopMenu through lambdas that capture this and, in repeated rows, the row's index by value.
constexpr engine::Color kPageColor{0.12f, 0.13f, 0.17f, 1};
constexpr engine::Color kLockColor{0.05f, 0.05f, 0.07f, 0.95f};
constexpr engine::Color kGoldButton{0.27f, 0.42f, 0.66f, 1};
constexpr engine::Color kCoinButton{0.62f, 0.48f, 0.12f, 1};
constexpr engine::Color kBarColor{0.2f, 0.2f, 0.24f, 1};
constexpr engine::Color kFillColor{0.3f, 0.8f, 0.4f, 1};
// The order is a contract: entry r labels the row whose texts sit at elementStatTxt[r] and whose
// button calls Btn_Exp2Up(r). Moving a name alone would put it beside another element's value.
constexpr const char* kElementNames[TopMenu::kElementRows] = {"물리", "전기", "화염",
                                                              "얼음", "대지", "평타"};
// One entry more than kExpPages: the last caption folds the area and has no page of its own, so
// its button passes kExpPages itself to Btn_ExpMenu.
constexpr const char* kExpPageNames[TopMenu::kExpPages + 1] = {"직업능력", "2차능력", "접기"};

// The text starts empty and the caller keeps the returned address, so this suits values that
// change; fixed captions call ui::Make directly with their words.
ui::Text& MakeText(engine::Node& parent, std::string name, engine::RectF rect, int size,
                   engine::TextAlign align = engine::TextAlign::Left) {
    return ui::Make<ui::Text>(parent, std::move(name), rect, "", size, align);
}

// A coloured button with a currency icon and its price text.
ui::Text& PriceLine(engine::Node& button, const char* name, engine::RectF rect, const char* icon) {
    // The icon's node name is built from the text's name, which keeps two price lines on one
    // button apart. The icon is 22 wide and the text starts 24 to the right, so a rect of {10, 10,
    // 206, 28} gives an icon at x 10 and a text at x 34 that is 182 wide.
    ui::Make<ui::Image>(button, std::string(name) + "Img", {rect.x, rect.y + 2, 22, 22}, icon);
    return MakeText(button, name, {rect.x + 24, rect.y, rect.w - 24, rect.h}, 18);
}

}  // namespace

// The panel passed in is the training window, so the page closes along with it. The two header
// buttons are children of the panel rather than of the page, and so stay usable while the page is
// hidden.
void TopMenu::BuildStatUpBoxC(engine::Node& panel) {
    ui::MakeButton(panel, "Btn_StatUpBoxC", {250, 14, 90, 44}, "직업")
        .Bind("Btn_StatUpBoxC", [this] {
            // The field is read when the button is pressed, not when it is bound, which is why the
            // binding can come before statUpBoxC is assigned below. The page is refreshed only
            // when the press has opened it.
            statUpBoxC->SetActive(!statUpBoxC->activeSelf());
            if (statUpBoxC->activeSelf()) UpdateStatUpBoxC();
        });
    ui::MakeButton(panel, "Btn_ArmedBox", {346, 14, 100, 44}, "무장").Bind("Btn_ArmedBox", [this] {
        Btn_ArmedBox();
    });
    statUpBoxC = &ui::MakeNode(panel, "statUpBoxC", {10, 66, 500, 604});
    statUpBoxC->AddComponent<ui::Panel>(kPageColor);
    BuildExpArea(*statUpBoxC);
    BuildJobArea(*statUpBoxC);
    // The lock fills the page and is added after both areas, so one SetActive on it covers or
    // frees the experience and job parts together.
    jobLockBox = &ui::MakeFill(*statUpBoxC, "jobLockBox");
    jobLockBox->AddComponent<ui::Panel>(kLockColor);
    ui::Make<ui::Image>(*jobLockBox, "lockImg", {226, 220, 48, 48}, "Sprite/Icon/Lock");
    ui::Make<ui::Text>(*jobLockBox, "lockTxt", {0, 280, 500, 40}, "6층을 돌파하면 열립니다", 24);
    // The page starts closed, so the first press of its button opens it and also fills its texts.
    statUpBoxC->SetActive(false);
}

void TopMenu::BuildExpArea(engine::Node& boxC) {
    // The bound is inclusive to add the fold button. A step of 168 with a width of 160 leaves gaps
    // of 8: three buttons start at 0, 168 and 336 and end at 496, inside the page's 500.
    for (int32_t p = 0; p <= kExpPages; ++p)
        ui::MakeButton(boxC, UiLayout::Indexed("Btn_ExpMenu", p), {p * 168.0f, 0, 160, 40},
                       kExpPageNames[p])
            .Bind("Btn_ExpMenu", [this, p] { Btn_ExpMenu(p); }, {std::to_string(p)});
    ui::Make<ui::Text>(boxC, "expLabel", {4, 46, 60, 28}, "경험", 20, engine::TextAlign::Left);
    jobExpTxt1 = &MakeText(boxC, "jobExpTxt1", {64, 46, 170, 28}, 20);
    ui::Make<ui::Text>(boxC, "exp2Label", {250, 46, 90, 28}, "2차경험", 20,
                       engine::TextAlign::Left);
    jobExp2Txt = &MakeText(boxC, "jobExp2Txt", {340, 46, 160, 28}, 20);

    // expBox[0] and expBox[1] share one rect, so they overlap and only one of them can be read at
    // a time.
    expBox[0] = &ui::MakeNode(boxC, "expBox[0]", {0, 80, 500, 170});
    ui::Make<ui::Text>(*expBox[0], "jobStatName", {4, 6, 250, 30}, "직업 능력치 (최대피해)", 20,
                       engine::TextAlign::Left);
    jobStatValueTxt = &MakeText(*expBox[0], "jobStatValueTxt", {4, 40, 250, 40}, 28);
    auto& statUp = ui::MakeButton(*expBox[0], "Btn_JobStatUp", {270, 6, 226, 84}, "");
    // The button has no caption of its own; the two price lines added below, gold above
    // experience, take its place.
    statUp.node().GetComponent<ui::Image>()->color = kGoldButton;
    statUp.Bind("Btn_JobStatUp", [this] { Btn_JobStatUp(); });
    jobStatUpPriceTxt1 =
        &PriceLine(statUp.node(), "jobStatUpPriceTxt1", {10, 10, 206, 28}, "Sprite/UI/Gold");
    jobStatUpPriceTxt2 =
        &PriceLine(statUp.node(), "jobStatUpPriceTxt2", {10, 46, 206, 28}, "Sprite/Icon/Exp");

    expBox[1] = &ui::MakeNode(boxC, "expBox[1]", {0, 80, 500, 170});
    // Rows are 27 high on a step of 28. The sixth row runs from 140 to 167 and still fits the
    // box's 170; a seventh would pass its lower edge.
    for (int32_t r = 0; r < kElementRows; ++r) {
        engine::Node& row =
            ui::MakeNode(*expBox[1], UiLayout::Indexed("elementRow", r), {0, r * 28.0f, 500, 27});
        ui::Make<ui::Text>(row, "nameTxt", {4, 0, 60, 27}, kElementNames[r], 18,
                           engine::TextAlign::Left);
        elementStatTxt[r] = &MakeText(row, "elementStatTxt", {64, 0, 100, 27}, 18);
        elementGoldPriceTxt[r] = &MakeText(row, "elementGoldPriceTxt", {168, 0, 120, 27}, 18);
        elementExpPriceTxt[r] = &MakeText(row, "elementExpPriceTxt", {292, 0, 100, 27}, 18);
        auto& up =
            ui::MakeButton(row, UiLayout::Indexed("Btn_Exp2Up", r), {400, 0, 100, 27}, "강화");
        up.node().GetComponent<ui::Image>()->color = kGoldButton;
        // r is captured by value, so each button keeps its own row after the loop ends. The same
        // index is also given to Bind as text.
        up.Bind("Btn_Exp2Up", [this, r] { Btn_Exp2Up(r); }, {std::to_string(r)});
    }
}

void TopMenu::BuildJobArea(engine::Node& boxC) {
    // The table is read during the build, so DataTableManager must exist and hold its jobs before
    // the top menu is created; the captions are not read again here.
    const std::vector<JobDT>& jobs = DataTableManager::instance->jobDT;
    for (int32_t j = 0; j < kJobs; ++j) {
        // A table with fewer rows than kJobs gives an empty caption instead of a read past its
        // end.
        const std::string name = static_cast<size_t>(j) < jobs.size() ? jobs[j].name : "";
        // Jobs are numbered from 1 in the button's name, the handler's argument and the bound
        // text, but from 0 in the table and in jobMenuBtnImg. The first button is Btn_JobMenu(1),
        // with its image at jobMenuBtnImg[0].
        auto& button = ui::MakeButton(boxC, UiLayout::Indexed("Btn_JobMenu", j + 1),
                                      {j * 168.0f, 256, 160, 40}, name);
        button.Bind("Btn_JobMenu", [this, j] { Btn_JobMenu(j + 1); }, {std::to_string(j + 1)});
        jobMenuBtnImg[j] = button.node().GetComponent<ui::Image>();
    }
    // Starts at 302 and is 302 high, so it ends exactly at the page's lower edge of 604.
    engine::Node& job = ui::MakeNode(boxC, "jobBox", {0, 302, 500, 302});
    jobBackColorImg = &ui::MakeFill(job, "jobBackColorImg").AddComponent<ui::Image>();
    jobBackImg = &ui::Make<ui::Image>(job, "jobBackImg", {10, 10, 130, 130});
    jobBackImg->preserveAspect = true;
    jobNameTxt1 = &MakeText(job, "jobNameTxt1", {150, 10, 340, 36}, 26);
    jobExplainTxt = &MakeText(job, "jobExplainTxt", {150, 50, 340, 180}, 19);
    auto& skills = ui::MakeButton(job, "jobSkillBoxBtn", {300, 240, 190, 52}, "직업 스킬");
    skills.Bind("Btn_JobSkillBox", [this] { Btn_JobSkillBox(); });
    jobSkillBoxBtn = &skills;
    // This prompt fills the job box with a fully opaque colour, so nothing of the picture, texts
    // or skill button shows through while it is active. It is added last, after everything it has
    // to cover.
    firstMenuBox = &ui::MakeFill(job, "firstMenuBox");
    firstMenuBox->AddComponent<ui::Panel>(kPageColor);
    ui::Make<ui::Text>(*firstMenuBox, "firstMenuTxt", {0, 120, 500, 40}, "직업을 선택하세요", 24);
}

void TopMenu::BuildJobSkillBox(engine::Node& root) {
    jobSkillBox = &ui::MakeFill(root, "jobSkillBox");
    UiLayout::Backdrop(*jobSkillBox, 0.5f);
    engine::Node& window = UiLayout::Window(*jobSkillBox, "jobSkillWindow", {20, 200, 500, 700});
    jobNameTxt2 = &MakeText(window, "jobNameTxt2", {20, 14, 300, 40}, 28);
    UiLayout::CloseButton(window, "Btn_CancelJobSkillBox").Bind("Btn_CancelJobSkillBox", [this] {
        Btn_CancelJobSkillBox();
    });
    ui::Make<ui::Text>(window, "expLabel", {20, 60, 60, 30}, "경험", 20, engine::TextAlign::Left);
    // The job page has its own experience text, jobExpTxt1, so a change in experience has to be
    // written to both.
    jobExpTxt2 = &MakeText(window, "jobExpTxt2", {80, 60, 200, 30}, 20);
    engine::Node& bar = ui::MakeNode(window, "jobExpBar", {20, 96, 340, 30});
    bar.AddComponent<ui::Panel>(kBarColor);
    // The fill spans the whole 340 by 30 bar, and the percent text uses the same area, centred
    // over it.
    jobExpFilledImg = &ui::MakeFill(bar, "jobExpFilledImg").AddComponent<ui::Image>();
    jobExpFilledImg->color = kFillColor;
    jobExpPercentTxt =
        &MakeText(bar, "jobExpPercentTxt", {0, 0, 340, 30}, 20, engine::TextAlign::Center);
    auto& change = ui::MakeButton(window, "Btn_ChangeJobExp", {370, 90, 110, 42}, "");
    change.node().GetComponent<ui::Image>()->color = kGoldButton;
    change.Bind("Btn_ChangeJobExp", [this] { Btn_ChangeJobExp(); });
    jobExpPriceTxt = &PriceLine(change.node(), "jobExpPriceTxt", {8, 8, 96, 26}, "Sprite/Icon/Exp");
    for (int32_t i = 0; i < kJobSkillLevels; ++i) {
        // Five buttons to a row: the remainder picks the column and the integer division picks the
        // row. For i = 7 that is column 2, row 1, so x = 20 + 188 = 208 and y = 146 + 64 = 210.
        auto& up = ui::MakeButton(window, UiLayout::Indexed("jobUpgradeBtn", i),
                                  {20 + (i % 5) * 94.0f, 146 + (i / 5) * 64.0f, 88, 58}, "");
        up.node().GetComponent<ui::Image>()->color = kCoinButton;
        // The handler receives the index from 0 while the label counts from 1, so the button
        // marked Lv.1 calls Btn_BuyJobSkill(0).
        up.Bind("Btn_BuyJobSkill", [this, i] { Btn_BuyJobSkill(i); }, {std::to_string(i)});
        ui::Make<ui::Text>(up.node(), "levelTxt", {0, 2, 88, 26}, "Lv." + std::to_string(i + 1), 18,
                           engine::TextAlign::Center);
        // JobSkillPrice is given nothing but the level's index, so the price is written once here
        // and the text's address is not kept.
        PriceLine(up.node(), "priceTxt", {14, 30, 70, 24}, "Sprite/UI/Coin").text =
            std::to_string(JobSkillPrice(i));
        jobUpgradeBtn[i] = &up;
    }
    // Each stat line holds a name and its value on two lines.
    for (int32_t line = 0; line < kJobStatLines; ++line)
        jobStatTxt[line] =
            &MakeText(window, UiLayout::Indexed("jobStatTxt", line),
                      {20 + (line % 3) * 156.0f, 280 + (line / 3) * 50.0f, 150, 48}, 18);
    // Each picture is made as a button for the tap, but only its image is stored, in the same
    // position as its info box and text.
    for (int32_t n = 0; n < kJobSkillImages; ++n) {
        auto& picture = ui::MakeButton(window, UiLayout::Indexed("jobSkillImg", n),
                                       {20 + n * 118.0f, 384, 104, 104}, "");
        jobSkillImg[n] = picture.node().GetComponent<ui::Image>();
        jobSkillImg[n]->preserveAspect = true;
        // The info boxes all lie in one rect below the pictures, which is why the tap handler has
        // to close the others when it opens one.
        jobSkillInfoBox[n] =
            &ui::MakeNode(window, UiLayout::Indexed("jobSkillInfoBox", n), {20, 496, 460, 190});
        jobSkillInfoBox[n]->AddComponent<ui::Panel>(kPageColor);
        jobSkillInfoTxt[n] =
            &MakeText(*jobSkillInfoBox[n], "jobSkillInfoTxt", {10, 10, 440, 170}, 20);
        // A tap on a skill's picture shows its text in place of the others'.
        picture.Bind(
            "ShowJobSkillInfo",
            [this, n] {
                // The negation turns the tapped box into a toggle. With box 1 open, a tap on
                // picture 2 closes 1 and opens 2; a second tap on 2 closes it and leaves none
                // open.
                for (int32_t k = 0; k < kJobSkillImages; ++k)
                    jobSkillInfoBox[k]->SetActive(k == n && !jobSkillInfoBox[k]->activeSelf());
            },
            {std::to_string(n)});
    }
}

void TopMenu::BuildArmedBox(engine::Node& root) {
    armedBox = &ui::MakeFill(root, "armedBox");
    UiLayout::Backdrop(*armedBox, 0.5f);
    engine::Node& window = UiLayout::Window(*armedBox, "armedWindow", {20, 240, 500, 560});
    ui::Make<ui::Text>(window, "titleTxt", {20, 14, 300, 40}, "<b>무장 스텟</b>", 28,
                       engine::TextAlign::Left);
    UiLayout::CloseButton(window, "Btn_CancelArmedBox").Bind("Btn_CancelArmedBox", [this] {
        Btn_CancelArmedBox();
    });
    // Presets are shown from 1 but passed on from 0: the button marked 1 calls Btn_ArmedCustom(0),
    // and its image is armedCustomBtnImg[0].
    for (int32_t p = 0; p < kArmedPresets; ++p) {
        auto& preset = ui::MakeButton(window, UiLayout::Indexed("Btn_ArmedCustom", p),
                                      {20 + p * 110.0f, 64, 100, 44}, std::to_string(p + 1));
        preset.Bind("Btn_ArmedCustom", [this, p] { Btn_ArmedCustom(p); }, {std::to_string(p)});
        armedCustomBtnImg[p] = preset.node().GetComponent<ui::Image>();
    }
    // Slots are 70 high on a step of 74. A fifth slot, s = 4, starts at 414 and ends at 484, just
    // above the change button at 496, so more slots would need a new layout.
    for (int32_t s = 0; s < kArmedSlots; ++s) {
        engine::Node& cell = ui::MakeNode(window, UiLayout::Indexed("armedStatSlot", s),
                                          {20, 118 + s * 74.0f, 460, 70});
        // MakeNode returns a bare node, so this call has to come before the component is looked up
        // on the cell.
        BuildArmedStatSlot(cell);
        auto* slot = cell.GetComponent<ArmedStatSlot>();
        // Slots are appended in index order, so slotIndex matches the position in
        // armedStatSlotList as long as the list starts empty and this builder runs once.
        slot->slotIndex = s;
        armedStatSlotList.push_back(slot);
    }
    auto& change = ui::MakeButton(window, "Btn_ChangeArmed", {130, 496, 240, 56}, "");
    change.node().GetComponent<ui::Image>()->color = kCoinButton;
    change.Bind("Btn_ChangeArmed", [this] { Btn_ChangeArmed(); });
    ui::Make<ui::Text>(change.node(), "changeTxt", {8, 12, 70, 32}, "변경", 22,
                       engine::TextAlign::Left);
    // This picture has no amount beside it; the coin price after it is the one number on the
    // button that is kept for updating.
    ui::Make<ui::Image>(change.node(), "stoneImg", {76, 14, 28, 28}, "Sprite/Etc/Etc18");
    armedChangePriceTxt =
        &PriceLine(change.node(), "armedChangePriceTxt", {118, 14, 110, 28}, "Sprite/UI/Coin");
}

}  // namespace game
