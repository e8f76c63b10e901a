#pragma once
// A started game in the lobby with the bag and the workshop, driven through the console as a
// player would press them, and small makers of item codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "game/console/Console.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/Weapon.h"
#include "game/menus/Inventory.h"
#include "game/menus/ItemInfoBox.h"
#include "game/menus/Reinforce.h"
#include "game/templates/Game.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "tests/game/core/PlayingFixture.h"

namespace game {

class EquipmentFixture : public PlayingFixture {
  protected:
    void SetUp() override {
        PlayingFixture::SetUp();
        RegisterGameConsole(console_);
        gm().SaveTutorial(11);
    }

    // Presses a shown button by path; fails the test when the console refuses.
    nlohmann::json Press(const std::string& path) {
        nlohmann::json answer = console_.Execute("press " + path);
        EXPECT_FALSE(answer.contains("error")) << path << ": " << answer;
        return answer;
    }
    nlohmann::json Read(const std::string& path) { return console_.Execute("read " + path); }
    std::string Dialog() {
        return Message::instance->isShown() ? Message::instance->messageTxt->text : "";
    }
    void ConfirmDialog() { Press("Message/btn"); }
    void CancelDialog() { Press("Message/cancelBtnBox"); }

    static std::string WeaponCode(int32_t grade, int32_t level = 500, int32_t reinforce = 0,
                                  bool isWear = false, bool isLock = false,
                                  std::vector<std::string> stat = {}, int32_t union_ = 0,
                                  int32_t row = 3) {
        if (stat.empty())
            for (int32_t i = 0; i < std::min(grade, 5); ++i) stat.push_back("critical");
        return GameManager::instance->ConvertWeapon(
            Weapon(row, "", level, grade, reinforce, stat, union_, isWear, isLock));
    }
    static Weapon WeaponAt(size_t i) {
        return GameManager::instance->ConvertWeapon(GameManager::instance->record().weaponList[i]);
    }
    // The bag opened by the switch, as its beacon does, on a tab.
    void OpenBag(const std::string& tab = "Btn_WeaponCategory") {
        console_.Execute("widget INVENTORY");
        Press("Inventory/" + tab);
    }
    void OpenWorkshop() { console_.Execute("widget REINFORCE"); }
    int32_t Worn() {
        int32_t n = 0;
        for (const std::string& c : record().weaponList) n += gm().GetWeaponIsWear(c);
        return n;
    }

    Console console_{scene_};
};

}  // namespace game
