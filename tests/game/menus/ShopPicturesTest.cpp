// The pictures the shop screens show, as the game's asset library hands them out: within each
// screen no two treasures, dishes, costumes or market products look alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Picture.h"
#include "engine/text/TextRenderer.h"
#include "game/art/GameArt.h"
#include "game/data/DataTables.h"
#include "game/side/Market.h"

namespace game {
namespace {

// Two pictures are told apart when their sizes differ or when one pixel in fifty differs
// visibly (by more than a tenth of the range in a channel or in cover).
bool ToldApart(const engine::Picture& a, const engine::Picture& b) {
    if (a.width() != b.width() || a.height() != b.height()) return true;
    int32_t differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const engine::Pixel p = a.At(x, y), q = b.At(x, y);
            const auto far = [](uint8_t u, uint8_t v) { return std::abs(u - v) > 25; };
            differing += far(p.r, q.r) || far(p.g, q.g) || far(p.b, q.b) || far(p.a, q.a);
        }
    return differing * 50 >= a.width() * a.height();
}

class ShopPicturesTest : public ::testing::Test {
  protected:
    ShopPicturesTest() {
        library_.SetTextRenderer(&text_);
        library_.SetPainter(&GameArt::Paint);
    }

    // The pairs of `paths` whose pictures cannot be told apart.
    std::vector<std::string> LookAlike(const std::vector<std::string>& paths) {
        std::vector<std::shared_ptr<const engine::Picture>> pictures;
        for (const std::string& path : paths) pictures.push_back(library_.Sprite(path));
        std::vector<std::string> alike;
        for (size_t i = 0; i < paths.size(); ++i)
            for (size_t j = i + 1; j < paths.size(); ++j)
                if (!ToldApart(*pictures[i], *pictures[j]))
                    alike.push_back(paths[i] + " ~ " + paths[j]);
        return alike;
    }

    engine::TextRenderer text_;
    engine::AssetLibrary library_;
};

TEST_F(ShopPicturesTest, EveryTreasureDishCostumeAndProductHasAPictureOfItsOwn) {
    std::vector<std::string> treasures, dishes, hats, clothes, products;
    for (const TreasureDT& row : MakeTreasureTable()) treasures.push_back(row.sprPath);
    for (const CookingDT& row : MakeCookingTable()) dishes.push_back(row.sprPath);
    for (const DressDT& row : MakeDressTable())
        (row.categoryIndex == 0 ? hats : clothes).push_back(row.sprPath);
    for (const Market::Product* product : Market::Products())
        products.push_back(Market::PictureOf(product->etc));
    for (const auto* family : {&treasures, &dishes, &hats, &clothes, &products}) {
        ASSERT_GT(family->size(), 1u);
        EXPECT_EQ(LookAlike(*family), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace game
