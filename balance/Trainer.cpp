#include "balance/Trainer.h"

#include <array>
#include <optional>

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/ui/TopMenu.h"

namespace balance {

namespace {

// The rows trained with gold: strength, speed, sight (box A) and the three of box B.
constexpr std::array<int32_t, 6> kGoldRows = {0, 1, 2, 6, 7, 8};
// The steps of the hold button, largest first.
constexpr std::array<int32_t, 4> kSteps = {1000, 100, 10, 1};

// The button of a row, as the panel shows it: enabled when the gold pays for one level and the
// row is open and below its cap.
bool Offered(const game::TopMenu& panel, int32_t index) {
    const engine::ui::Button* button = index < game::TopMenu::kStatUpRows
                                           ? panel.upBtn.at(static_cast<size_t>(index))
                                           : panel.upBtnB.at(static_cast<size_t>(index - 6));
    return button && button->interactable;
}

void Buy(game::TopMenu& panel, int32_t index, int32_t step) {
    if (index < game::TopMenu::kStatUpRows)
        panel.Btn_StatUp(index, step);
    else
        panel.Btn_StatUpB(index, step);
}

}  // namespace

int64_t Trainer::Spend(game::GameManager& gm, game::TopMenu& panel) {
    const int64_t before = gm.record().gold;
    std::array<bool, kGoldRows.size()> refused{};  // rows that took none of the steps
    while (true) {
        panel.UpdateStatUpBoxA();
        panel.UpdateStatUpBoxB();
        std::optional<size_t> cheapest;
        int64_t cheapestPrice = 0;
        for (size_t r = 0; r < kGoldRows.size(); ++r) {
            if (refused[r] || !Offered(panel, kGoldRows[r])) continue;
            const int64_t price = panel.GetStatUpPrice(kGoldRows[r]);
            if (!cheapest || price < cheapestPrice) {
                cheapest = r;
                cheapestPrice = price;
            }
        }
        if (!cheapest) break;
        const int32_t index = kGoldRows[*cheapest];
        const int32_t level = gm.record().stat.at(static_cast<size_t>(index));
        for (int32_t step : kSteps) {
            Buy(panel, index, step);
            if (gm.record().stat.at(static_cast<size_t>(index)) != level) break;
        }
        if (gm.record().stat.at(static_cast<size_t>(index)) == level) refused[*cheapest] = true;
    }
    return before - gm.record().gold;
}

}  // namespace balance
