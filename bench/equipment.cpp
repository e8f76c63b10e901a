// The bag and the workshop on a full bag of 84 weapons: opening the bag, a bulk sale with the
// refill that follows it, and one enhancing attempt with its saves (the step a continuous run
// repeats every 0.15 s). Each should cost well under a frame (target 2 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/Weapon.h"
#include "game/menus/Inventory.h"
#include "game/menus/ItemSlot.h"
#include "game/menus/Reinforce.h"
#include "game/templates/Game.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"

namespace {

using namespace game;

// Argument: 0 keeps the store in memory, 1 on disk (what a phone does).
struct FullBag {
    explicit FullBag(bool onDisk)
        : path(onDisk ? (std::filesystem::temp_directory_path() / "bench_equipment.sqlite").string()
                      : ""),
          scene(engine::SceneOptions{5, Fresh(path)}),
          gm(CreateGame(scene)) {
        gm.server.onoff = true;
        PlayerDT& r = gm.record();
        r = PlayerDT("벤치");
        r.cookingList[36] = r.cookingList[39] = true;
        r.treasureList[78] = 1;
        r.gold = 1'000'000'000'000'000;
        gm.StartGame();
        scene.RunFor(2);
        gm.SaveTutorial(11);
        Fill();
        gm.SavePrefs();
    }
    ~FullBag() {
        if (!path.empty()) std::filesystem::remove(path);
    }
    static std::string Fresh(const std::string& path) {
        if (!path.empty()) std::filesystem::remove(path);
        return path;
    }
    // 84 weapons of every grade with five options, the first worn.
    void Fill() {
        gm.UpdateMaxInven();
        auto& list = gm.record().weaponList;
        list.clear();
        for (int32_t i = 0; i < gm.maxInven; ++i) {
            const int32_t grade = 1 + i % 6;
            list.push_back(gm.ConvertWeapon(Weapon(
                i % 34, "", 500 + i, grade, i % 30,
                {"critical", "critical", "critical", "addGold", "cooltime"}, 0, i == 0, false)));
        }
    }

    std::string path;
    engine::Scene scene;
    GameManager& gm;
};

void BM_OpenFullBag(benchmark::State& state) {
    FullBag bag(false);
    Inventory& inventory = *Inventory::instance;
    inventory.node().SetActive(true);
    for (auto _ : state) inventory.Init();
    state.counters["weapons"] = static_cast<double>(bag.gm.record().weaponList.size());
}
BENCHMARK(BM_OpenFullBag)->Unit(benchmark::kMicrosecond);

void BM_BulkSaleAndRefill(benchmark::State& state) {
    FullBag bag(state.range(0) != 0);
    Inventory& inventory = *Inventory::instance;
    CanvasManager::instance->EnableWidget(EnumWidget::INVENTORY);
    for (auto _ : state) {
        state.PauseTiming();
        bag.Fill();
        bag.gm.SaveWeaponList();
        inventory.Init();
        inventory.Btn_AllSellBox();
        inventory.Btn_SellBox(3);
        Message::instance->btn();  // reinforced entries ask first: the player confirms
        state.ResumeTiming();
        inventory.Btn_Sell();
    }
    state.counters["left"] = static_cast<double>(bag.gm.record().weaponList.size());
}
BENCHMARK(BM_BulkSaleAndRefill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EnhancingAttempt(benchmark::State& state) {
    FullBag bag(state.range(0) != 0);
    PlayerDT& r = bag.gm.record();
    bag.gm.SetEtc("Etc1", 499);
    Reinforce& shop = *Reinforce::instance;
    CanvasManager::instance->EnableWidget(EnumWidget::REINFORCE);
    shop.itemSlotList[1]->Btn();
    shop.Btn_ReinforceBox();
    double attempts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Weapon w = bag.gm.ConvertWeapon(r.weaponList[1]);
        if (w.reinforce >= 90) {
            w.reinforce = 10;
            r.weaponList[1] = bag.gm.ConvertWeapon(w);
        }
        if (bag.gm.GetEtcCount("Etc1") < 10) bag.gm.SetEtc("Etc1", 400);
        bag.scene.RunFor(0.11f);  // the result overlay may be dismissed
        const int32_t stones = bag.gm.GetEtcCount("Etc1");
        state.ResumeTiming();
        shop.Btn_TryReinforce();  // a whole attempt: checks, payment, roll, saves, refresh
        shop.Btn_EffectCancel();
        state.PauseTiming();
        attempts += stones - bag.gm.GetEtcCount("Etc1");  // every attempt from +10 takes one
        state.ResumeTiming();
    }
    state.counters["attempts"] = attempts;
}
BENCHMARK(BM_EnhancingAttempt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
