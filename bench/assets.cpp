// What the pictures cost at start-up: reading and decoding every picture that set-up made from
// the manifest (assets/pictures.tsv), and painting the crates and floors of the twelve warehouses
// that the game draws itself. Each iteration starts from an empty asset library, as a start does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "game/art/GameArt.h"

namespace {

// The root the game finds from its own folder, as the program does.
const std::filesystem::path kAssets = engine::AssetLibrary::DefaultRoot();

std::vector<std::string> ManifestPaths() {
    std::vector<std::string> paths;
    std::ifstream in(kAssets / engine::AssetLibrary::kMarker);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("Sprite/")) paths.push_back(line.substr(0, line.find('\t')));
    return paths;
}

void BM_LoadEveryManifestPicture(benchmark::State& state) {
    const std::vector<std::string> paths = ManifestPaths();
    size_t placeholders = 0;
    for (auto _ : state) {
        engine::AssetLibrary assets(kAssets.string());
        for (const std::string& path : paths) benchmark::DoNotOptimize(assets.Sprite(path));
        placeholders = assets.placeholderCount();
    }
    state.counters["pictures"] = static_cast<double>(paths.size());
    state.counters["placeholders"] = static_cast<double>(placeholders);
}
BENCHMARK(BM_LoadEveryManifestPicture)->Unit(benchmark::kMillisecond);

void BM_PaintEveryCrateAndFloor(benchmark::State& state) {
    for (auto _ : state) {
        engine::AssetLibrary assets(kAssets.string());
        assets.SetPainter(&game::GameArt::Paint);
        for (int n = 1; n <= 48; ++n)
            benchmark::DoNotOptimize(assets.Sprite("Sprite/Box/BOX" + std::to_string(n)));
        for (int n = 1; n <= 3; ++n)
            benchmark::DoNotOptimize(assets.Sprite("Sprite/Box/Crack" + std::to_string(n)));
        for (int n = 1; n <= 12; ++n)
            benchmark::DoNotOptimize(assets.Sprite("Sprite/Stage/Floor" + std::to_string(n)));
    }
}
BENCHMARK(BM_PaintEveryCrateAndFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
