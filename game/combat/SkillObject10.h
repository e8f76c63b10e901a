#pragma once

#include "game/combat/SkillObject.h"

namespace game {

// "여진": every second a quake around the character, sometimes a big one.
class SkillObject10 : public SkillObject {
  protected:
    engine::Routine SettingCor() override;

  private:
    void Strike();
};

}  // namespace game
