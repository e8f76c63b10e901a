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
// (the path plus ".png") wins, then one that set-up generated from the manifests under its
// "generated" folder; otherwise the game's painter, else a placeholder generated for the path;
// either is kept.
class AssetLibrary {
  public:
    // What marks an assets folder: the picture manifest that set-up reads.
    static constexpr std::string_view kMarker = "pictures.tsv";
    static constexpr std::string_view kGenerated = "generated";
    static constexpr int kLevelsUp = 5;

    // The CHANGGO_ASSETS setting, else FindRoot from the program's folder and then the working
    // folder, else "assets".
    static std::string DefaultRoot();
    // The first folder holding kMarker among "assets" and "share/changgo/assets" (an installed
    // program's) in each start folder and up to kLevelsUp folders above it; "" when none does.
    static std::string FindRoot(const std::vector<std::string>& starts);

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
    // The pictures of a sheet (a costume's cloth parts): path + "_0", "_1", … in turn while a
    // file or the painter gives them, else the path alone; without either, kSheetParts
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

    size_t placeholderCount() const { return placeholders_.size(); }
    // Every path drawn as a placeholder so far, in the order first asked for: tests check that
    // no screen shows one.
    const std::vector<std::string>& placeholders() const { return placeholders_; }

  private:
    std::string root_;
    TextRenderer* text_ = nullptr;
    Painter painter_;
    std::set<std::string, std::less<>> declared_;
    std::shared_ptr<const Picture> Load(std::string_view path) const;
    // The file's picture, else the painter's (kept); nullptr when neither has one.
    std::shared_ptr<const Picture> FileOrPainting(std::string_view path);

    std::unordered_map<std::string, std::shared_ptr<const Picture>> sprites_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<const Picture>>> sheets_;
    std::vector<std::string> placeholders_;
};

}  // namespace engine
