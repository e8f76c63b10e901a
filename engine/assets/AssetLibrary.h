#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

class TextRenderer;

// Pictures and sound files by path ("Sprite/Equip/Weapon3"). A file under the assets folder
// (the path plus ".png") wins; otherwise the game's painter, else a placeholder generated for the
// path; either is kept.
class AssetLibrary {
  public:
    // The CHANGGO_ASSETS setting, else the first "assets" folder found from the working folder
    // or beside the program (up to four levels up).
    static std::string DefaultRoot();

    AssetLibrary();
    explicit AssetLibrary(std::string root);

    const std::string& root() const { return root_; }
    // The placeholders' labels are drawn with this; without it they carry no label.
    void SetTextRenderer(TextRenderer* text) { text_ = text; }
    // Pictures the game paints itself for paths that have no file (scenery drawn to its own
    // shape); a path it declines (nullopt) gets the generated placeholder.
    using Painter = std::function<std::optional<Picture>(std::string_view path)>;
    void SetPainter(Painter painter) { painter_ = std::move(painter); }

    // nullptr for an empty path.
    std::shared_ptr<const Picture> Sprite(std::string_view path);
    // The pictures of a sheet (a costume's cloth parts): the files path + "_0", "_1", … in turn
    // while they exist, else the file of the path alone; without files, kSheetParts
    // placeholders labelled by part. Empty for an empty path.
    static constexpr int kSheetParts = 3;
    std::vector<std::shared_ptr<const Picture>> Sheet(std::string_view path);
    // A path exists when a file holds it or the game declared it: the game's code asks this
    // before it shows a sprite that may be missing ("Sprite/Box/BOX49" is not a box).
    bool Exists(std::string_view path) const;
    void Declare(std::string path);
    // root/path + the first extension that names a file; "" when none does.
    std::string FindFile(std::string_view path,
                         std::initializer_list<std::string_view> extensions) const;

    size_t placeholderCount() const { return placeholders_; }

  private:
    std::string root_;
    TextRenderer* text_ = nullptr;
    Painter painter_;
    std::set<std::string, std::less<>> declared_;
    std::shared_ptr<const Picture> Load(std::string_view path) const;

    std::unordered_map<std::string, std::shared_ptr<const Picture>> sprites_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<const Picture>>> sheets_;
    size_t placeholders_ = 0;
};

}  // namespace engine
