#pragma once
// The field fixture with the online object in memory (no cloud: its writes go nowhere, the
// account record is kept), for the training room, the sandbag and the rail.

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/core/SceneLayout.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/Message.h"
#include "tests/game/combat/CombatFixture.h"

namespace game {

class SideFixture : public CombatFixture {
  protected:
    SideFixture()
        : online_(&scene_.CreateNode("FirebaseManager").AddComponent<FirebaseManager>()) {}

    FirebaseManager& online() { return *online_; }
    UserInfo& account() { return online_->userInfo; }
    std::string Dialog() {
        return Message::instance->isShown() ? Message::instance->messageTxt->text : "(none)";
    }
    void Hold(const char* material, int32_t count) {
        const int32_t now = gm().GetEtcCount(material);
        if (count != now) {
            ASSERT_TRUE(gm().SetEtc(material, count - now));
        }
    }

  private:
    FirebaseManager* online_;
};

}  // namespace game
