/*
 * Sends drawing calls to one of two targets: the software canvas if the Impl has one, otherwise
 * the window's SDL renderer. For the window, a picture is uploaded as a texture on its first draw
 * and kept in the picture's own slot until its pixels change or another Impl draws it. Pictures
 * and the Impl can die in either order, which the alive token settles. Reading back from the
 * window undoes the scaling and cuts off the bars.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/GraphicsImpl.h"

namespace engine {

namespace {

SDL_FRect ToSdl(RectF r) {
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

Graphics::Impl::Impl(SDL_Renderer* r, int w, int h) : renderer(r), width(w), height(h) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

Graphics::Impl::Impl(int w, int h)
    : canvas(std::make_unique<SoftwareCanvas>(w, h)), width(w), height(h) {}

Graphics::Impl::~Impl() {
    // SDL_DestroyRenderer frees the renderer's textures itself. The token goes first, so texture
    // deleters that run later find it expired and do not free them again.
    alive.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
}

SDL_Texture* Graphics::Impl::TextureFor(const Picture& picture) {
    auto& slot = picture.textureSlot();
    // A texture belongs to the renderer that created it, so a slot filled by another Impl does not
    // count and is replaced below.
    if (slot.owner == this && slot.texture) return static_cast<SDL_Texture*>(slot.texture.get());
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          picture.width(), picture.height());
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, picture.data(), picture.width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The deleter holds the token weakly; a strong reference would keep it alive after the Impl is
    // gone.
    std::weak_ptr<int> token = alive;
    slot.owner = this;
    slot.texture = std::shared_ptr<void>(texture, [token](void* t) {
        if (token.lock()) SDL_DestroyTexture(static_cast<SDL_Texture*>(t));
    });
    return texture;
}

SDL_Rect Graphics::Impl::Letterbox(int outputWidth, int outputHeight) const {
    // The same fit as the renderer's logical size: the whole picture, centred, bars on two sides.
    float scale = std::min(static_cast<float>(outputWidth) / width,
                           static_cast<float>(outputHeight) / height);
    int w = std::max(1, static_cast<int>(width * scale)),
        h = std::max(1, static_cast<int>(height * scale));
    // A 540 x 960 picture in a 1080 x 1080 window gets scale 1.125, so it is 607 x 1080 and starts
    // at x = 236, y = 0.
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

Picture Graphics::Impl::ReadWindowPicture() const {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    // Read in the window's own pixels: with the logical size set, a read covers only part of them.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    Picture window(outW, outH);
    int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, window.MutableData(),
                                    outW * 4);
    // Restored before the early return below, so that drawing after a failed read still uses
    // logical coordinates.
    SDL_RenderSetLogicalSize(renderer, width, height);
    Picture picture(width, height);
    // On failure the caller still gets a picture of the logical size, with only its initial fill.
    if (read != 0 || outW <= 0 || outH <= 0) return picture;
    // Back to the picture's size, so a screenshot looks the same on every window size.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(window.MutableData(), outW, outH, 32,
                                                           outW * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(picture.MutableData(), width, height, 32,
                                                         width * 4, SDL_PIXELFORMAT_RGBA32);
    if (from && to) {
        SDL_Rect box = Letterbox(outW, outH);
        bool sameSize = box.w == width && box.h == height;  // a filtered copy would blur it
        (sameSize ? SDL_SoftStretch : SDL_SoftStretchLinear)(from, &box, to, nullptr);
    }
    // The surfaces only borrow the pictures' pixels, so freeing them leaves the result intact;
    // SDL_FreeSurface ignores null.
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return picture;
}

std::unique_ptr<Graphics> Graphics::CreateSoftware(int width, int height) {
    return std::make_unique<Graphics>(std::make_unique<Impl>(width, height));
}

Graphics::Graphics(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Graphics::~Graphics() = default;

int Graphics::width() const {
    return impl_->width;
}
int Graphics::height() const {
    return impl_->height;
}

void Graphics::Clear(Color c) {
    if (impl_->canvas) {
        impl_->canvas->Clear(c);
        return;
    }
    // A window clears whole, bars included: black bars, then the picture's own background.
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
    // FillRect blends, so a translucent colour is mixed with the black beneath, and one with zero
    // alpha leaves the picture black.
    FillRect({0, 0, static_cast<float>(impl_->width), static_cast<float>(impl_->height)}, c);
}

void Graphics::FillRect(RectF dst, Color c) {
    if (c.a <= 0) return;
    if (impl_->canvas) {
        impl_->canvas->FillRect(dst, c);
        return;
    }
    SDL_SetRenderDrawColor(impl_->renderer, c.R8(), c.G8(), c.B8(), c.A8());
    SDL_FRect r = ToSdl(dst);
    SDL_RenderFillRectF(impl_->renderer, &r);
}

void Graphics::Draw(const Picture& picture, RectF dst, Color tint, float rotation, bool flipX,
                    std::optional<RectF> src) {
    if (tint.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
    if (impl_->canvas) {
        impl_->canvas->Draw(picture, dst, tint, rotation, flipX, src);
        return;
    }
    SDL_Texture* texture = impl_->TextureFor(picture);
    if (!texture) return;
    // The texture is shared by all draws of this picture and keeps its last tint, so both mods are
    // set every time, even for white.
    SDL_SetTextureColorMod(texture, tint.R8(), tint.G8(), tint.B8());
    SDL_SetTextureAlphaMod(texture, tint.A8());
    SDL_FRect d = ToSdl(dst);
    SDL_Rect s{};
    if (src)
        s = {static_cast<int>(src->x), static_cast<int>(src->y), static_cast<int>(src->w),
             static_cast<int>(src->h)};
    if (rotation == 0 && !flipX) {
        SDL_RenderCopyF(impl_->renderer, texture, src ? &s : nullptr, &d);
    } else {
        // The null centre makes SDL rotate about the middle of dst.
        SDL_RenderCopyExF(impl_->renderer, texture, src ? &s : nullptr, &d, rotation, nullptr,
                          flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

void Graphics::SetClip(std::optional<RectF> clip) {
    if (impl_->canvas) {
        impl_->canvas->SetClip(clip);
        return;
    }
    if (!clip) {
        SDL_RenderSetClipRect(impl_->renderer, nullptr);
        return;
    }
    // Fractions are cut off, not rounded: a clip at x 10.7 starts at pixel 10.
    SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->w),
               static_cast<int>(clip->h)};
    SDL_RenderSetClipRect(impl_->renderer, &r);
}

void Graphics::Present() {
    // The canvas has nothing to present; its pixels are already in memory.
    if (impl_->renderer) SDL_RenderPresent(impl_->renderer);
}

Picture Graphics::ReadPixels() const {
    return impl_->canvas ? impl_->canvas->picture() : impl_->ReadWindowPicture();
}

bool Graphics::Screenshot(const std::string& path) const {
    return ReadPixels().SavePng(path);
}

}  // namespace engine
