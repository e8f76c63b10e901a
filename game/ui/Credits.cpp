/*
 * Shows the credits and licence texts in a scrolling window that starts hidden. Awake builds only
 * the frame and an empty list; the first Open reads the files through Lines and adds one text row
 * per line. Later openings reuse those rows, so changes to the files are not seen until the window
 * is built anew.
 */
#include "game/ui/Credits.h"

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/ServiceOf.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/UiLayout.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace {
// The window is 480 wide and the scroll view starts at 20, so 440 leaves an equal margin on the
// right.
constexpr float kWidth = 440, kLineHeight = 26;
constexpr int kFontSize = 18;
constexpr std::string_view kMissing = "CREDITS 파일을 찾을 수 없습니다";
}  // namespace

std::vector<std::string> Credits::Lines(const std::string& assetsRoot) {
    const std::filesystem::path root(assetsRoot);
    std::vector<std::string> lines;
    // For a root of "share/changgo/assets" this opens "share/changgo/CREDITS". The root must not
    // end in a slash, or parent_path would only strip the slash and stay inside the assets folder.
    std::ifstream credits(root.parent_path() / "CREDITS");
    for (std::string line; std::getline(credits, line);) lines.push_back(line);
    // An empty file gives the same notice as an unreadable one.
    if (lines.empty()) lines.emplace_back(kMissing);
    // Then each package's own licence, as set-up wrote it.
    std::ifstream licences(root / engine::AssetLibrary::kGenerated / "LICENSES.txt");
    bool first = true;
    for (std::string line; std::getline(licences, line); first = false) {
        // One blank row separates the two texts. It is added only once a licence line has been
        // read, so a missing licence file leaves no trailing gap.
        if (first) lines.emplace_back("");
        lines.push_back(line);
    }
    return lines;
}

void Credits::Awake() {
    namespace ui = engine::ui;
    UiLayout::Backdrop(node());
    engine::Node& window = UiLayout::Window(node(), "window", {30, 90, 480, 780}, "크레딧");
    UiLayout::CloseButton(window, "Btn_Cancel").Bind("Btn_Cancel", [this] { Btn_Cancel(); });
    scroll = &ui::Make<ui::ScrollView>(window, "scroll", {20, 80, kWidth, 680});
    engine::Node& list = ui::MakeNode(scroll->node(), "lines", {0, 0, kWidth, 0});
    scroll->content = engine::NodeRef(&list);
    auto& rows = list.AddComponent<ui::LayoutGroup>();
    rows.cellSize = {kWidth, kLineHeight};
    rows.spacing = {0, 0};
    rows.padding = 0;
    list_ = &list;
    node().SetActive(false);
}

void Credits::BuildLines() {
    namespace ui = engine::ui;
    const std::string root = engine::ServiceOf<engine::AssetLibrary>(scene()).root();
    int n = 0;
    for (const std::string& line : Lines(root)) {
        auto& text =
            ui::Make<ui::Text>(*list_, "line" + std::to_string(n++), {0, 0, kWidth, kLineHeight},
                               line, kFontSize, engine::TextAlign::Left);
        // Rows have a fixed height of 26, so a wrapped line would run into the row below.
        text.wrap = false;
    }
    // Keeps the next Open from adding the same rows a second time.
    built_ = true;
}

void Credits::Open() {
    UiLinks::PlayEffect(scene(), 1);
    if (!built_) BuildLines();
    // Each opening resets the scroll position instead of resuming where the reader left off.
    scroll->SetVerticalNormalizedPosition(1);
    node().SetActive(true);
}

void Credits::Btn_Cancel() {
    UiLinks::PlayEffect(scene(), 0);
    node().SetActive(false);
}

}  // namespace game
