/*
 * Reduces painted crates to a mean colour and a silhouette, then compares those to check that
 * floors and levels can be told apart. LookOf makes the summary, and ColourDistance and
 * ShapeDifference turn two summaries into numbers held against thresholds. Other tests check which
 * box paths are painted and that crack pictures gain ink from stage to stage.
 */
#include "game/art/BoxArt.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "game/art/ArtPath.h"

namespace game {
namespace {

using engine::Picture;

// The silhouette is stored row by row, so the same index means the same pixel in two pictures of
// equal size.
struct Look {
    std::array<double, 3> meanColour{};  // of the opaque pixels, 0 … 1
    std::vector<bool> silhouette;        // alpha above half
};

// Colours are weighted by alpha: a pixel with alpha 51 counts 0.2 of an opaque one, and a clear
// pixel adds nothing whatever its colour. The picture needs some visible pixel, because the summed
// weight is the divisor.
Look LookOf(const Picture& p) {
    Look look;
    double weight = 0;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const engine::Pixel px = p.At(x, y);
            look.silhouette.push_back(px.a > 127);
            const double a = px.a / 255.0;
            look.meanColour[0] += a * px.r / 255.0;
            look.meanColour[1] += a * px.g / 255.0;
            look.meanColour[2] += a * px.b / 255.0;
            weight += a;
        }
    }
    for (double& c : look.meanColour) c /= weight;
    return look;
}

// Straight-line distance between colours with channels from 0 to 1. A gap of 0.06 is about 15
// steps of 255 in a single channel.
double ColourDistance(const Look& a, const Look& b) {
    double sum = 0;
    for (int k = 0; k < 3; ++k) sum += std::pow(a.meanColour[k] - b.meanColour[k], 2);
    return std::sqrt(sum);
}

// The share of pixels inside one silhouette and not the other.
double ShapeDifference(const Look& a, const Look& b) {
    int differ = 0;
    // Both silhouettes must have the same size, since b is read with a's indices. Each mismatch
    // adds 1.
    for (size_t i = 0; i < a.silhouette.size(); ++i) differ += a.silhouette[i] != b.silhouette[i];
    return static_cast<double>(differ) / a.silhouette.size();
}

TEST(BoxArt, EveryWarehouseHasItsOwnColourAndNeighbouringFloorsTheirOwnShape) {
    std::vector<Look> looks;
    for (int32_t family = 0; family < BoxArt::kFamilies; ++family)
        looks.push_back(LookOf(BoxArt::Crate(family, 0)));
    for (size_t a = 0; a < looks.size(); ++a) {
        for (size_t b = a + 1; b < looks.size(); ++b) {
            SCOPED_TRACE("floors " + std::to_string(a + 1) + " and " + std::to_string(b + 1));
            EXPECT_GT(ColourDistance(looks[a], looks[b]), 0.06);
            // Only adjacent floors, such as 1 and 2, must differ in outline as well; floors
            // further apart may share a shape if their colours differ.
            if (b == a + 1) {
                EXPECT_GT(ShapeDifference(looks[a], looks[b]), 0.03);
            }
        }
    }
}

TEST(BoxArt, EveryLevelLooksMostLikeItsOwnWarehouse) {
    std::vector<Look> firsts;
    for (int32_t family = 0; family < BoxArt::kFamilies; ++family)
        firsts.push_back(LookOf(BoxArt::Crate(family, 0)));
    for (int32_t family = 0; family < BoxArt::kFamilies; ++family) {
        // Level 0 is the reference picture itself, so the comparison starts at 1, which also gives
        // level - 1 a valid picture.
        for (int32_t level = 1; level < BoxArt::kLevels; ++level) {
            SCOPED_TRACE(std::to_string(family) + "/" + std::to_string(level));
            const Picture p = BoxArt::Crate(family, level);
            const Picture before = BoxArt::Crate(family, level - 1);
            int changed = 0;
            for (int y = 0; y < p.height(); ++y)
                for (int x = 0; x < p.width(); ++x) changed += !(p.At(x, y) == before.At(x, y));
            EXPECT_GT(changed, 40);  // each level adds trim
            const Look look = LookOf(p);
            // Colour and shape distances are added unweighted. The level's own floor must give a
            // strictly smaller sum than any other floor.
            const double own = ColourDistance(firsts[static_cast<size_t>(family)], look) +
                               ShapeDifference(firsts[static_cast<size_t>(family)], look);
            for (int32_t other = 0; other < BoxArt::kFamilies; ++other) {
                if (other == family) continue;
                const Look& o = firsts[static_cast<size_t>(other)];
                EXPECT_LT(own, ColourDistance(o, look) + ShapeDifference(o, look)) << other;
            }
        }
    }
}

TEST(BoxArt, BoxPathsOfTheFieldAndTheBookNameTheSameCrate) {
    const Picture field = *BoxArt::Paint(*ArtPath::Of("Sprite/Box/BOX17"));
    const Picture book = *BoxArt::Paint(*ArtPath::Of("Sprite/Box/Box17"));
    // Boxes are numbered from 1 with four to a floor: 17 = 4 x 4 + 1, which is family 4, level 0.
    const Picture floor5Level1 = BoxArt::Crate(4, 0);
    for (int y = 0; y < field.height(); y += 7) {
        for (int x = 0; x < field.width(); x += 7) {
            EXPECT_EQ(field.At(x, y), floor5Level1.At(x, y));
            EXPECT_EQ(book.At(x, y), floor5Level1.At(x, y));
        }
    }
    // 0, 49 and 100 fall outside 1 to 48; the others lack a valid number or belong to another kind
    // of picture.
    for (const char* name : {"BOX0", "BOX49", "Box100", "BOX", "BOXa", "BoxMoney", "Crack4"})
        EXPECT_FALSE(BoxArt::Paint(*ArtPath::Of(std::string("Sprite/Box/") + name)).has_value())
            << name;
    EXPECT_TRUE(BoxArt::Paint(*ArtPath::Of("Sprite/Box/BOX48")).has_value());
}

TEST(BoxArt, EachCrackStageAddsCracks) {
    int previous = 0;
    // Both ends are included: stage 0 is a picture without ink, and kCrackStages is itself a valid
    // stage.
    for (int32_t stage = 0; stage <= BoxArt::kCrackStages; ++stage) {
        const Picture p = BoxArt::Cracks(stage);
        int inked = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) inked += p.At(x, y).a > 100;
        if (stage == 0) {
            EXPECT_EQ(inked, 0);
        } else {
            // The margin is over the stage before. After stage 0 previous is 0, so stage 1 needs
            // at least 21 inked pixels.
            EXPECT_GT(inked, previous + 20) << stage;
        }
        previous = inked;
    }
}

}  // namespace
}  // namespace game
