/*
 * Checks the software canvas pixel by pixel: scaling, mirroring, edge rounding, blending, clipping
 * and rotation. Each test draws on a 100 x 60 canvas that starts opaque black and reads single
 * pixels back, so a spot nothing has touched equals kBlack. Pictures whose colours encode their
 * own coordinates let a test work out the expected pixel by arithmetic instead of comparing with a
 * stored image.
 */
#include "engine/render/SoftwareCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
    kBlue{0, 0, 255, 255};
constexpr Color kRedTint{1, 0, 0, 1}, kGreenTint{0, 1, 0, 1}, kBlueTint{0, 0, 1, 1};

// A picture whose every pixel tells where it came from: red is the column, green the row.
Picture Numbered(int width, int height) {
    // Positions are stored in 8 bits, so with a side longer than 256 the numbers would wrap and
    // two columns would look alike.
    Picture p(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.Set(x, y, Pixel{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
    return p;
}

class SoftwareCanvasTest : public ::testing::Test {
  protected:
    SoftwareCanvasTest() { canvas_.Clear(colors::kBlack); }
    Pixel At(int x, int y) const { return canvas_.picture().At(x, y); }

    SoftwareCanvas canvas_{100, 60};
};

// The source pixel under a target pixel's centre, for a draw of `length` pixels from `start`.
int SourceUnder(int target, int start, int length, int size) {
    // The centre lies at target - start + 0.5; doubling both sides keeps it in whole numbers.
    // Target 0, start -3000, length 7000 and size 40 give 6001 * 40 / 14000 = 17. The result means
    // something only for targets inside the draw.
    return (2 * (target - start) + 1) * size / (2 * length);
}

TEST_F(SoftwareCanvasTest, ADrawReachingFarPastThePictureShowsThePixelsItWouldShowWhole) {
    const Picture picture = Numbered(40, 30);
    struct Case {
        std::string name;
        RectF dst;
    };
    for (const Case& c : std::vector<Case>{{"inside", {10, 5, 80, 45}},
                                           {"past every edge", {-3000, -2000, 7000, 5000}},
                                           {"past the left and top", {-37, -21, 91, 64}}}) {
        canvas_.Clear(colors::kBlack);
        canvas_.Draw(picture, c.dst, colors::kWhite, 0, false, std::nullopt);
        const int left = static_cast<int>(c.dst.x), top = static_cast<int>(c.dst.y);
        const int width = static_cast<int>(c.dst.w), height = static_cast<int>(c.dst.h);
        // The coarse steps still meet the borders: x 9 and 90 are the columns just outside the
        // first case, and x 54 is the first one past the third.
        for (int y = 0; y < 60; y += 7) {
            for (int x = 0; x < 100; x += 9) {
                const bool inside = x >= left && x < left + width && y >= top && y < top + height;
                const Pixel expected =
                    inside ? Pixel{static_cast<uint8_t>(SourceUnder(x, left, width, 40)),
                                   static_cast<uint8_t>(SourceUnder(y, top, height, 30)), 0, 255}
                           : kBlack;
                ASSERT_EQ(At(x, y), expected) << c.name << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(SoftwareCanvasTest, APartOfThePictureMirroredKeepsItsColumnsInReverse) {
    const Picture picture = Numbered(40, 30);
    // Column 0 shows the last source column of the part, 20 + 9 = 29. Rows are not mirrored, so
    // row 9 shows 5 + 9 = 14.
    canvas_.Draw(picture, {0, 0, 10, 10}, colors::kWhite, 0, true, RectF{20, 5, 10, 10});
    EXPECT_EQ(At(0, 0), (Pixel{29, 5, 0, 255}));
    EXPECT_EQ(At(9, 9), (Pixel{20, 14, 0, 255}));
    EXPECT_EQ(At(10, 0), kBlack);
}

TEST_F(SoftwareCanvasTest, EdgesRoundToTheNearestPixelSoTilesMeetWithoutAGap) {
    const Picture white(4, 4, colors::kWhite);
    // Each edge is rounded by itself, 10.4 to 10 and 30.7 to 31, so this fills columns 10 to 30.
    // Rounding the width instead, 20.3 to 20, would stop at 29 and leave column 30 black.
    canvas_.Draw(white, {10.4f, 0, 20.3f, 10}, kRedTint, 0, false, std::nullopt);  // 10 … 30.7
    canvas_.Draw(white, {30.7f, 0, 20.0f, 10}, kBlueTint, 0, false, std::nullopt);
    EXPECT_EQ(At(9, 5), kBlack);
    EXPECT_EQ(At(10, 5), kRed);
    EXPECT_EQ(At(30, 5), kRed);
    EXPECT_EQ(At(31, 5), kBlue);
    EXPECT_EQ(At(50, 5), kBlue);
    EXPECT_EQ(At(51, 5), kBlack);
}

TEST_F(SoftwareCanvasTest, TintsMultiplyAndTranslucentPixelsBlendOver) {
    const Picture white(2, 2, colors::kWhite);
    canvas_.FillRect({0, 0, 100, 60}, kBlueTint);
    canvas_.Draw(white, {0, 0, 10, 10}, Color{1, 0, 0, 0.5f}, 0, false,
                 std::nullopt);  // half red over blue
    canvas_.Draw(white, {20, 0, 10, 10}, Color{1, 1, 0, 1}, 0, false, std::nullopt);  // yellow
    canvas_.FillRect({40, 0, 10, 10}, Color{0, 1, 0, 0});                             // nothing
    const Picture halfGreen(2, 2, Color{0, 1, 0, 0.5f});
    canvas_.Draw(halfGreen, {60, 0, 10, 10}, Color{1, 1, 1, 0.5f}, 0, false,
                 std::nullopt);  // a quarter
    // Half of 255 rounds to 128 and leaves 127 of the blue. In the last check picture and tint
    // alpha multiply, 0.5 x 0.5 = 0.25, for 64 green over 191 blue.
    EXPECT_EQ(At(5, 5), (Pixel{128, 0, 127, 255}));
    EXPECT_EQ(At(25, 5), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(At(45, 5), kBlue);
    EXPECT_EQ(At(65, 5), (Pixel{0, 64, 191, 255}));
}

TEST_F(SoftwareCanvasTest, TheClipKeepsFillsAndDrawsInsideIt) {
    // Lets through x 20 to 49 and y 10 to 29, and stays in force for later calls until set again.
    // The green draw therefore shows only in rows 10 to 14.
    canvas_.SetClip(RectF{20, 10, 30, 20});
    canvas_.FillRect({0, 0, 100, 60}, kRedTint);
    canvas_.Draw(Picture(2, 2, colors::kWhite), {0, 0, 100, 15}, kGreenTint, 0, false,
                 std::nullopt);
    canvas_.SetClip(std::nullopt);
    EXPECT_EQ(At(19, 20), kBlack);
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_EQ(At(49, 29), kRed);
    EXPECT_EQ(At(50, 29), kBlack);
    EXPECT_EQ(At(30, 12), kGreen);
    EXPECT_EQ(At(30, 9), kBlack);
    canvas_.FillRect({0, 50, 10, 10}, kBlueTint);
    EXPECT_EQ(At(5, 55), kBlue) << "without a clip the whole picture is drawn";
}

TEST_F(SoftwareCanvasTest, ARotationTurnsThePictureClockwiseAboutItsCentre) {
    Picture halves(2, 1);
    halves.Set(0, 0, kRed);
    halves.Set(1, 0, kGreen);
    // The turn is about (50, 30), so the 40 x 20 area becomes x 40 to 59 and y 10 to 49. That
    // leaves (35, 30) outside and puts (50, 15) in the upper half.
    canvas_.Draw(halves, {30, 20, 40, 20}, colors::kWhite, 90, false,
                 std::nullopt);  // now 20 wide, 40 high
    EXPECT_EQ(At(50, 15), kRed) << "the left half turns to the top";
    EXPECT_EQ(At(50, 45), kGreen);
    EXPECT_EQ(At(35, 30), kBlack) << "the unturned corners are empty";
    EXPECT_EQ(At(50, 3), kBlack);
    canvas_.Draw(halves, {30, 20, 40, 20}, colors::kWhite, 90, true, std::nullopt);
    EXPECT_EQ(At(50, 15), kGreen) << "mirrored first, then turned";
    canvas_.Draw(halves, {30, 20, 40, 20}, colors::kWhite, 360, false, std::nullopt);
    EXPECT_EQ(At(35, 30), kRed) << "a whole turn draws it straight";
}

}  // namespace
}  // namespace engine
