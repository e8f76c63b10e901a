/*
 * Resolves asset paths to pictures and remembers the results. Sprite and Sheet both go through
 * FileOrPainting, which tries the cache, then a PNG file, then the painter; what is still missing
 * gets placeholder art and is recorded in placeholders_. Cached pictures are not made again, so
 * the painter and text renderer must be set before the paths that need them are first requested.
 * The root folder is settled at construction, by default through a search upwards for the marker
 * file.
 */
#include "engine/assets/AssetLibrary.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/PlaceholderArt.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Paths come from the game's code and tables, never from players; still, nothing may climb
// out of the assets folder.
bool SafeRelative(std::string_view path) {
    // The test is on the text alone, so two dots inside a name, as in "a..b", are refused as well.
    if (path.empty() || path.front() == '/') return false;
    return path.find("..") == std::string_view::npos;
}

}  // namespace

std::string AssetLibrary::DefaultRoot() {
    // A setting that is present but empty counts as unset.
    if (const char* setting = std::getenv("CHANGGO_ASSETS"); setting && *setting) return setting;
    std::vector<std::string> starts;
    if (char* base = SDL_GetBasePath()) {  // the program's own assets before the working folder's
        starts.emplace_back(base);
        SDL_free(base);
    }
    std::error_code ec;
    // With the error code a failed lookup yields an empty path instead of throwing, and FindRoot
    // skips empty starts.
    starts.push_back(fs::current_path(ec).string());
    std::string found = FindRoot(starts);
    return found.empty() ? "assets" : found;
}

// Start order outranks distance: the levels above the first start are all tried before the second
// start is looked at.
std::string AssetLibrary::FindRoot(const std::vector<std::string>& starts) {
    for (const std::string& start : starts) {
        if (start.empty()) continue;
        std::error_code ec;
        // Without the trailing separator a folder's parent is the folder above it, not itself.
        fs::path dir = fs::absolute(fs::path(start), ec).lexically_normal();
        if (!dir.has_filename()) dir = dir.parent_path();
        // The bound is inclusive: the start folder itself, then up to kLevelsUp folders above it.
        for (int up = 0; up <= kLevelsUp; ++up) {
            for (const fs::path& candidate : {dir / "assets", dir / "share" / "changgo" / "assets"})
                if (fs::is_regular_file(candidate / kMarker, ec)) return candidate.string();
            // The filesystem root is its own parent, so climbing further would only repeat it.
            if (dir == dir.parent_path()) break;
            dir = dir.parent_path();
        }
    }
    return "";
}

AssetLibrary::AssetLibrary() : AssetLibrary(DefaultRoot()) {}
AssetLibrary::AssetLibrary(std::string root) : root_(std::move(root)) {}

std::string AssetLibrary::FindFile(std::string_view path,
                                   std::initializer_list<std::string_view> extensions) const {
    if (!SafeRelative(path)) return "";
    // The folder is the outer loop, so a file directly under the root with the last extension
    // still beats a generated one with the first.
    for (const fs::path& folder : {fs::path(root_), fs::path(root_) / kGenerated}) {
        for (std::string_view ext : extensions) {
            // The extension is appended as text, so a dot within the asset's name is kept.
            fs::path file = folder / (std::string(path) + std::string(ext));
            std::error_code ec;
            if (fs::is_regular_file(file, ec)) return file.string();
        }
    }
    return "";
}

std::shared_ptr<const Picture> AssetLibrary::Load(std::string_view path) const {
    std::string file = FindFile(path, {".png"});
    if (file.empty()) return nullptr;
    auto loaded = Picture::LoadPng(file);
    // A file that will not load counts as missing, which lets the painter or a placeholder step
    // in.
    return loaded ? std::make_shared<Picture>(std::move(*loaded)) : nullptr;
}

std::shared_ptr<const Picture> AssetLibrary::FileOrPainting(std::string_view path) {
    std::string key(path);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    std::shared_ptr<const Picture> picture = Load(path);
    if (!picture && painter_)
        if (std::optional<Picture> painted = painter_(path))
            picture = std::make_shared<Picture>(std::move(*painted));
    // Only a found picture is kept. A miss is looked up anew next time, and Sheet's probe past its
    // last part leaves no entry behind.
    if (picture) sprites_.emplace(std::move(key), picture);
    return picture;
}

std::shared_ptr<const Picture> AssetLibrary::Sprite(std::string_view path) {
    if (path.empty()) return nullptr;
    if (auto picture = FileOrPainting(path)) return picture;
    std::string key(path);
    auto picture = std::make_shared<const Picture>(PlaceholderArt::Make(path, text_));
    placeholders_.push_back(key);
    sprites_.emplace(std::move(key), picture);
    return picture;
}

std::vector<std::shared_ptr<const Picture>> AssetLibrary::Sheet(std::string_view path) {
    if (path.empty()) return {};
    std::string key(path);
    if (auto it = sheets_.find(key); it != sheets_.end()) return it->second;
    std::vector<std::shared_ptr<const Picture>> parts;
    // The next number is the count so far, so the first gap ends the sheet: with _0, _1 and _3
    // present it has two parts.
    while (auto part = FileOrPainting(key + "_" + std::to_string(parts.size())))
        parts.push_back(std::move(part));
    if (parts.empty())
        if (auto whole = FileOrPainting(path)) parts.push_back(std::move(whole));
    if (parts.empty()) {
        for (int i = 0; i < kSheetParts; ++i)
            parts.push_back(std::make_shared<Picture>(PlaceholderArt::MakePart(path, i, text_)));
        // The sheet is recorded once under its own path, not once per part.
        placeholders_.push_back(key);
    }
    sheets_.emplace(std::move(key), parts);
    return parts;
}

// The painter is not consulted, so a path that only it can supply exists only once declared.
bool AssetLibrary::Exists(std::string_view path) const {
    return declared_.count(path) > 0 || !FindFile(path, {".png"}).empty();
}

void AssetLibrary::Declare(std::string path) {
    declared_.insert(std::move(path));
}

}  // namespace engine
