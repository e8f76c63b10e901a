/*
 * Measures screenshots by plain pixel arithmetic. WritingIn takes the most common colour of a
 * rectangle as background, cuts the ink into marks at blank columns and counts how many shapes
 * differ. HorizontalShift tries sideways offsets and keeps the one with the smallest mean
 * difference, and Brightness averages the channels. Rectangles are first clipped to the picture,
 * so one that lies outside yields an empty box and a result of zero.
 */
#include "tests/e2e/PictureProbe.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

namespace e2e {

namespace {

// Letters are drawn in a colour far from their background; smoothing at their edges is not.
constexpr int kInkContrast = 64;
// Two marks are one shape when they match this share of their pixels.
constexpr double kSameShape = 0.9;

struct Box {
    int x0, y0, x1, y1;  // x1, y1 past the end
};

// Clips both edges separately: x = -5 with w = 20 becomes columns 0 to 14. A rectangle wholly
// outside collapses to an empty box, which the loops below pass over.
Box Clamp(const engine::Picture& picture, engine::RectF rect) {
    return {std::clamp(static_cast<int>(rect.x), 0, picture.width()),
            std::clamp(static_cast<int>(rect.y), 0, picture.height()),
            std::clamp(static_cast<int>(rect.x + rect.w), 0, picture.width()),
            std::clamp(static_cast<int>(rect.y + rect.h), 0, picture.height())};
}

// The largest difference in one channel, not the sum: (10, 20, 30) against (15, 20, 130) gives
// 100.
int Difference(engine::Pixel a, engine::Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Keeps the leader while counting, so no second pass over the map is needed. On a tie the colour
// that reached the count first wins; an empty box gives a default pixel.
engine::Pixel CommonColour(const engine::Picture& picture, const Box& box) {
    std::map<uint32_t, int> counts;
    engine::Pixel best{};
    int bestCount = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            engine::Pixel p = picture.At(x, y);
            int& n = counts[(uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) | p.b];
            if (++n > bestCount) {
                bestCount = n;
                best = p;
            }
        }
    }
    return best;
}

struct Mark {
    int width, height;
    std::vector<bool> ink;
};

// Sizes may differ by one pixel, as smoothing can move an edge. The shared area is compared from
// the top left corner: two marks of 10 x 10 need 90 equal pixels.
bool SameShape(const Mark& a, const Mark& b) {
    if (std::abs(a.width - b.width) > 1 || std::abs(a.height - b.height) > 1) return false;
    const int w = std::min(a.width, b.width), h = std::min(a.height, b.height);
    int same = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) same += a.ink[y * a.width + x] == b.ink[y * b.width + x];
    return same >= kSameShape * w * h;
}

}  // namespace

// A mark is a run of neighbouring columns with ink in them. Letters that touch count as one mark,
// and a letter whose parts stand side by side with a gap counts as several.
PictureProbe::Writing PictureProbe::WritingIn(const engine::Picture& picture, engine::RectF rect) {
    const Box box = Clamp(picture, rect);
    const engine::Pixel background = CommonColour(picture, box);
    auto inked = [&](int x, int y) {
        return Difference(picture.At(x, y), background) > kInkContrast;
    };
    auto columnInked = [&](int x) {
        for (int y = box.y0; y < box.y1; ++y)
            if (inked(x, y)) return true;
        return false;
    };
    std::vector<Mark> shapes;
    Writing writing;
    for (int x = box.x0; x < box.x1;) {
        if (!columnInked(x)) {
            ++x;
            continue;
        }
        int end = x;
        while (end < box.x1 && columnInked(end)) ++end;
        // Starts from the opposite edges so that the first inked pixel sets both. The run has ink
        // in each column, so the height is at least one.
        int top = box.y1, bottom = box.y0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int c = x; c < end; ++c)
                if (inked(c, y)) top = std::min(top, y), bottom = std::max(bottom, y + 1);
        Mark mark{end - x, bottom - top, {}};
        for (int y = top; y < bottom; ++y)
            for (int c = x; c < end; ++c) mark.ink.push_back(inked(c, y));
        ++writing.marks;
        // A mark joins the list when it matches none of the shapes kept so far, so repeated
        // missing-letter boxes leave a single entry.
        if (std::none_of(shapes.begin(), shapes.end(),
                         [&](const Mark& s) { return SameShape(s, mark); }))
            shapes.push_back(std::move(mark));
        x = end;
    }
    writing.distinct = static_cast<int>(shapes.size());
    return writing;
}

// The rows from top to bottom are not clipped here, so they must lie within both pictures.
PictureProbe::Shift PictureProbe::HorizontalShift(const engine::Picture& before,
                                                  const engine::Picture& after, int top, int bottom,
                                                  int maxPixels) {
    const int width = std::min(before.width(), after.width());
    auto meanError = [&](int shift) {
        int64_t sum = 0, count = 0;
        for (int y = top; y < bottom; ++y) {
            // Visits the columns that exist in both pictures: at width 100 a shift of 10 compares
            // x from 0 to 89, and a shift of -10 compares 10 to 99. A shift with no overlap has an
            // infinite error and cannot win.
            for (int x = std::max(0, -shift); x < width && x + shift < width; ++x) {
                sum += Difference(after.At(x, y), before.At(x + shift, y));
                ++count;
            }
        }
        return count ? static_cast<double>(sum) / count : std::numeric_limits<double>::infinity();
    };
    Shift best{0, meanError(0), meanError(0)};
    for (int shift = -maxPixels; shift <= maxPixels; ++shift) {
        double error = meanError(shift);
        // The search starts from no shift and asks for a strictly smaller error, so a plain
        // picture, where all shifts fit equally well, reports 0.
        if (error < best.error) best.pixels = shift, best.error = error;
    }
    return best;
}

double PictureProbe::Brightness(const engine::Picture& picture, engine::RectF rect) {
    const Box box = Clamp(picture, rect);
    int64_t sum = 0, count = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            engine::Pixel p = picture.At(x, y);
            sum += (p.r + p.g + p.b) / 3;
            ++count;
        }
    }
    return count ? static_cast<double>(sum) / count : 0;
}

}  // namespace e2e
