#pragma once

#include <vector>

#include "game/combat/SkillObject.h"

namespace game {

// "눈꽃비": timed; snow on one random target near the character, which may chain into follow-ups.
class SkillObject7 : public SkillObject {
  public:
    std::vector<Target*> list;

  protected:
    engine::Routine SettingCor() override;

  private:
    void Strike();
};

}  // namespace game
