// Thousands of random presses of whatever the bag, the workshop and the dialog show, on random
// records: after every step the lists decode, at most one entry of each is worn, no count leaves
// its range, and the store holds exactly the record in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/core/records/Etc.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/PlayerDT_.h"
#include "game/core/records/Weapon.h"
#include "tests/game/menus/EquipmentFixture.h"

namespace game {
namespace {

// RandomRecord fills and stores a record, Step makes one random move through the console, and
// CheckInvariants reloads the store and compares it with memory. For whole numbers Range leaves
// out its upper bound, which Step relies on when it indexes a list with Range(0, size); so
// Range(1, 7) below gives grades 1 to 6.
class EquipmentPropertyTest : public EquipmentFixture {
  protected:
    std::string RandomEquip(engine::Random& r, bool isWear, bool necklace) {
        const int32_t grade = r.Range(1, 7);
        std::vector<std::string> stat;
        // An entry gets as many options as its grade, up to five: grade 3 has three, grade 6 still
        // five.
        for (int32_t i = 0; i < std::min(grade, 5); ++i)
            stat.push_back(necklace ? gm().ConvertNecklaceStatName(r.Range(1, 10))
                                    : gm().ConvertWeaponStatName(r.Range(1, 10)));
        // Many equal options now and then, so that extraction and the badge are reached.
        if (r.Range(0, 3) == 0)
            for (auto& key : stat) key = stat.front();
        // One entry in four starts at 99, the highest value CheckInvariants accepts, so a step
        // beyond it would show; the others get 0 to 39.
        const int32_t reinforce = r.Range(0, 4) == 0 ? 99 : r.Range(0, 40);
        const int32_t union_ = r.Range(0, 6) == 0 ? 1 : 0;
        const bool isLock = r.Range(0, 5) == 0;
        const int32_t level = r.Range(400, 760);
        return necklace ? gm().ConvertNecklace(Necklace(r.Range(0, 10), "", level, grade, reinforce,
                                                        stat, union_, isWear, isLock))
                        : gm().ConvertWeapon(Weapon(r.Range(0, 34), "", level, grade, reinforce,
                                                    stat, union_, isWear, isLock));
    }

    void RandomRecord(engine::Random& r) {
        PlayerDT& rec = record();
        for (auto* list : {&rec.weaponList, &rec.necklaceList}) {
            list->clear();
            // The upper bound is maxInven + 1, so a completely full list can come up as well as an
            // empty one.
            const int32_t n = r.Range(0, gm().maxInven + 1);
            // -1 matches no index and leaves nothing worn; any other draw marks one entry at most,
            // so the record meets the worn rule before the first press.
            const int32_t worn = r.Range(-1, std::max(n, 1));
            for (int32_t i = 0; i < n; ++i)
                list->push_back(RandomEquip(r, i == worn, list == &rec.necklaceList));
        }
        rec.etcList.clear();
        // Each row is visited once, so no material is listed twice; the counts run from 1 to 499.
        for (int32_t row = 0; row < 22; ++row)
            if (r.Range(0, 2) == 0)
                rec.etcList.push_back(gm().ConvertEtc(Etc(row, r.Range(1, 500))));
        rec.gold = r.Range(0, 2) == 0 ? 1'000'000'000'000 : r.Range(0, 100000);
        rec.wearTreasure1 = r.Range(-1, 5);
        // The record must be stored before the first press: CheckInvariants calls LoadPrefs, which
        // would otherwise bring back the store's older contents and fail the comparison.
        gm().SavePrefs();
        gm().SaveTutorial(r.Range(0, 2) == 0 ? 7 : 11);
    }

    // Every shown, pressable control of the three screens.
    std::vector<engine::Node*> Pressable() {
        std::vector<engine::Node*> out;
        std::vector<engine::Node*> stack = {
            &Inventory::instance->node(), &Reinforce::instance->node(), &Message::instance->node()};
        while (!stack.empty()) {
            engine::Node* n = stack.back();
            stack.pop_back();
            // Skipping a hidden node also skips its children, since they are pushed only further
            // down.
            if (!n->activeInHierarchy()) continue;
            auto* s = n->GetComponent<engine::ui::Selectable>();
            auto* slider = n->GetComponent<engine::ui::Slider>();
            if ((s && s->interactable) || (slider && slider->interactable)) out.push_back(n);
            for (engine::Node* c : n->children()) stack.push_back(c);
        }
        return out;
    }

    void Step(engine::Random& r) {
        // Of the 20 values one toggles the bag, one the workshop, one lets time pass, and the
        // other 17 press a control.
        const int32_t what = r.Range(0, 20);
        if (what == 0) {
            console_.Execute("widget INVENTORY");
        } else if (what == 1) {
            console_.Execute("widget REINFORCE");
        } else if (what == 2) {
            Run(r.Range(0.0f, 3.0f));
        } else {
            // List cells outnumber the buttons by far: a quarter of the presses go to them.
            std::vector<engine::Node*> cells, buttons;
            for (engine::Node* n : Pressable()) {
                auto* s = n->GetComponent<engine::ui::Selectable>();
                (s && s->handler == "Btn" ? cells : buttons).push_back(n);
            }
            // With both kinds present, draws 1 to 3 of 0 to 3 take a button and 0 takes a cell.
            // With one kind missing the other is used, and with both missing the empty list ends
            // the step.
            auto& nodes =
                cells.empty() || (!buttons.empty() && r.Range(0, 4) != 0) ? buttons : cells;
            if (nodes.empty()) return;
            engine::Node* n =
                nodes[static_cast<size_t>(r.Range(0, static_cast<int32_t>(nodes.size())))];
            std::string line = "press " + engine::ui::UiSystem::PathOf(*n);
            // A slider press needs a value after the path; here it is 0 to 6.
            if (n->GetComponent<engine::ui::Slider>()) line += " " + std::to_string(r.Range(0, 7));
            const auto answer = console_.Execute(line);
            // A failed ASSERT leaves only this method, so the test itself has to look at
            // HasFatalFailure afterwards.
            ASSERT_FALSE(answer.contains("error")) << line << " " << answer;
            Run(0.05f);
        }
    }

    void CheckInvariants(const std::string& where) {
        // This has to be a copy, not a reference: LoadPrefs below refills the record, and a
        // reference would then compare the store with itself.
        const PlayerDT memory = record();
        for (const auto* list : {&memory.weaponList, &memory.necklaceList}) {
            ASSERT_LE(static_cast<int32_t>(list->size()), gm().maxInven) << where;
            int32_t worn = 0;
            for (const std::string& code : *list) {
                const bool necklace = list == &memory.necklaceList;
                // Decoding a code and encoding it again must give the same text, so no field is
                // lost or altered on the way.
                const std::string again = necklace
                                              ? gm().ConvertNecklace(gm().ConvertNecklace(code))
                                              : gm().ConvertWeapon(gm().ConvertWeapon(code));
                ASSERT_EQ(again, code) << where;
                worn += gm().GetWeaponIsWear(code);
                // Necklace codes go through the weapon converter here too, which counts on both
                // kinds of code keeping the reinforcement in the same place.
                const Weapon w = gm().ConvertWeapon(code);
                ASSERT_GE(w.reinforce, 0) << where;
                ASSERT_LE(w.reinforce, 99) << where;
            }
            ASSERT_LE(worn, 1) << where;
        }
        for (const std::string& code : memory.etcList) {
            const Etc etc = gm().ConvertEtc(code);
            ASSERT_GT(etc.count, 0) << where;
            ASSERT_LE(etc.count, gm().maxEtcCount) << where;
        }
        ASSERT_GE(memory.gold, 0) << where;
        ASSERT_GE(memory.coin, 0) << where;
        // From here on the record is what the store held, so the next step also plays on from the
        // stored state.
        ASSERT_TRUE(gm().LoadPrefs());
        ASSERT_EQ(PlayerDT_(record()).ToJson(), PlayerDT_(memory).ToJson()) << where;
    }
};

TEST_F(EquipmentPropertyTest, RandomPressesNeverLoseDuplicateOrDesynchroniseItems) {
    // The fixed seed repeats the same draws from this generator on each run, and the record and
    // step numbers in a failure message tell where in the 6 x 800 steps it broke.
    engine::Random random(2026);
    constexpr int32_t kRecords = 6;
    constexpr int32_t kSteps = 800;
    for (int32_t rec = 0; rec < kRecords; ++rec) {
        RandomRecord(random);
        for (int32_t step = 0; step < kSteps; ++step) {
            Step(random);
            if (HasFatalFailure()) return;
            CheckInvariants("record " + std::to_string(rec) + " step " + std::to_string(step));
            if (HasFatalFailure()) return;
        }
        Run(10);  // let any animation finish before the next record replaces this one
    }
}

}  // namespace
}  // namespace game
