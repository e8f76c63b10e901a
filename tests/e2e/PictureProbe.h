#pragma once
// Looks at screenshots the way a person would: is there real writing, did the view move.

#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"

namespace e2e {

class PictureProbe {
  public:
    struct Writing {
        int marks = 0;     // runs of inked columns: letters or their parts
        int distinct = 0;  // of those, the shapes that differ from one another
    };
    // The ink inside `rect` against its most common colour. Letters of a font draw shapes that
    // differ; a font without the letters draws the same missing-letter box for each.
    static Writing WritingIn(const engine::Picture& picture, engine::RectF rect);

    struct Shift {
        int pixels = 0;             // `after` shows what `before` showed this far to the right
        double error = 0;           // mean difference at that shift
        double unshiftedError = 0;  // mean difference in place
    };
    // The sideways move of the rows top … bottom between two pictures, up to `maxPixels` each way.
    static Shift HorizontalShift(const engine::Picture& before, const engine::Picture& after,
                                 int top, int bottom, int maxPixels);

    // The mean brightness (0 … 255) inside `rect`.
    static double Brightness(const engine::Picture& picture, engine::RectF rect);
};

}  // namespace e2e
