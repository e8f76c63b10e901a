#pragma once
// The play screen's list of pickup notices. For now it composes each notice's text and colour and
// keeps the lines in order; the panel that shows and fades them is built on top of this.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "game/core/EnumItem.h"

namespace game {

class TopMenu : public engine::Component, public engine::Singleton<TopMenu> {
  public:
    struct GettingLine {
        std::string text;
        std::array<float, 4> color;  // r, g, b, a
        bool isTreasure;
    };

    void Awake() override { RegisterSingleton(); }

    // "[무기] name", "[재료] name +3" ... in the colour of the grade.
    void AddGettingSlot(int32_t grade, EnumItem item, const std::string& name, int32_t count);
    // A free text, yellow or white.
    void AddGettingMessage(const std::string& message, bool isYellow);

    std::vector<GettingLine> gettingLines;
};

}  // namespace game
