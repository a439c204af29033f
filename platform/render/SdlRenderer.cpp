#include "platform/assets/Assets.h"
#include "platform/device/Log.h"
#include "platform/render/ParallelWork.h"
#include "platform/render/PixelBlend.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextMesh.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <filesystem>
#ifndef __EMSCRIPTEN__
#include <future>
#endif
#include <list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace platform {

namespace {

#ifdef __GLIBC__
// Threads share the main thread's heap: glibc would give each thread that decodes pictures (or mixes
// sound) a heap of its own, whose pages stay with it after the thread ends. Set before main, so that
// it holds for every thread.
[[maybe_unused]] const bool oneHeap = (mallopt(M_ARENA_MAX, 1), true);
#endif

struct TextureFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct FontFree {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

SDL_Color ToSdl(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

SDL_FRect ToFRect(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Window* window, int width, int height, const AssetStore& assets,
                const std::string& fontPath, int fontIndex)
        : assets_(assets), fontPath_(fontPath), fontIndex_(fontIndex), width_(width), height_(height),
          window_(window) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0)
            throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
        ttfInit_ = true;
        if (window) {
            // Without a GPU, a GL that rasterises on the CPU costs more memory, start-up time and frame
            // time than the software renderer on the window's own framebuffer, which scales each picture
            // only once. A renderer the user chose (SDL_RENDER_DRIVER) is left to SDL.
            const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
            if (chosen || HasGpuDevice())
                renderer_.reset(
                    SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
            if (renderer_ && !chosen && RasterisesOnTheCpu())
                renderer_.reset(); // a GPU the X server cannot use
            if (!renderer_) {
                SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
                renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
            }
            if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &width_, &height_);
        } else {
            surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
            if (!surface_) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
            renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        }
        if (!renderer_) throw std::runtime_error(std::string("renderer: ") + SDL_GetError());
        SDL_RendererInfo info{};
        software_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        // Pictures in the frame's own channel order blend on the software renderer's fast path.
        const Uint32 frameFormat = surface_ ? surface_->format->format : SDL_GetWindowPixelFormat(window);
        pictureFormat_ = SDL_PIXELTYPE(frameFormat) == SDL_PIXELTYPE_PACKED32 &&
                                 (SDL_PIXELORDER(frameFormat) == SDL_PACKEDORDER_XBGR ||
                                  SDL_PIXELORDER(frameFormat) == SDL_PACKEDORDER_ABGR)
                             ? SDL_PIXELFORMAT_ABGR8888
                             : SDL_PIXELFORMAT_ARGB8888;
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
        if (fontPath_.empty() || !std::filesystem::is_regular_file(fontPath_))
            throw std::runtime_error(
                "no font that can show Chinese text was found (install fonts-wqy-microhei, "
                "fonts-wqy-zenhei or fonts-noto-cjk, or pass --font FILE)");
        if (!Font(24)) throw std::runtime_error("cannot open font " + fontPath_ + ": " + TTF_GetError());
    }
    ~SdlRenderer() override {
#ifndef __EMSCRIPTEN__
        decoding_.clear(); // waits for the threads
#endif
        textIndex_.clear();
        texts_.clear();
        gradient_.reset();
        gradientSized_.reset();
        sprites_.clear();
        runtime_.clear();
        font_.reset();
        renderer_.reset();
        if (ttfInit_) TTF_Quit();
    }

    int Width() const override {
        return width_;
    }
    int Height() const override {
        return height_;
    }
    void Resize(int, int) override {
        // A window's drawable size (pixels, not window units on a high-density screen); an offscreen
        // surface keeps the size it was made with.
        if (!surface_) SDL_GetRendererOutputSize(renderer_.get(), &width_, &height_);
    }

    void Clear(Color c) override {
        SDL_Color s = ToSdl(c);
        SDL_SetRenderDrawColor(renderer_.get(), s.r, s.g, s.b, 255);
        SDL_RenderClear(renderer_.get());
    }

    void FillRect(const Rect& px, Color c) override {
        SDL_Color s = ToSdl(c);
        SDL_SetRenderDrawColor(renderer_.get(), s.r, s.g, s.b, s.a);
        SDL_FRect r = ToFRect(px);
        // In software an opaque fill gives what a blended one gives, without reading what lies below (a
        // GPU blends for nothing, and one state fewer is one pipeline fewer to build).
        const bool copy = software_ && s.a == 255;
        if (software_ && !copy && BlendFillOnFrame(r, s)) return;
        if (copy) SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_.get(), &r);
        if (copy) SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    }

    void FillGradient(const Rect& px, const std::vector<GradientKey>& keys) override {
        if (keys.empty()) return;
        // Drawn once into a one-pixel-wide strip and stretched: a full-screen gradient costs one copy a
        // frame.
        std::string key;
        for (const auto& k : keys)
            key += std::to_string(k.time) + ":" + std::to_string(ToSdl(k.color).r) + "," +
                   std::to_string(ToSdl(k.color).g) + "," + std::to_string(ToSdl(k.color).b) + "," +
                   std::to_string(ToSdl(k.color).a) + ";";
        if (key != gradientKey_ || !gradient_) {
            gradientSized_.reset();
            gradientBandsHeight_ = -1;
            gradientOpaque_ =
                std::all_of(keys.begin(), keys.end(), [](const GradientKey& k) { return k.color.a >= 1; });
            const int rows = 256;
            SurfacePtr strip(SDL_CreateRGBSurfaceWithFormat(0, 1, rows, 32, SDL_PIXELFORMAT_RGBA32));
            if (!strip) return;
            for (int i = 0; i < rows; ++i) {
                SDL_Color c = ToSdl(Sample(keys, static_cast<float>(i) / static_cast<float>(rows - 1)));
                static_cast<Uint32*>(strip->pixels)[i * strip->pitch / 4] =
                    SDL_MapRGBA(strip->format, c.r, c.g, c.b, c.a);
            }
            gradient_.reset(SDL_CreateTextureFromSurface(renderer_.get(), strip.get()));
            if (gradient_) SDL_SetTextureBlendMode(gradient_.get(), SDL_BLENDMODE_BLEND);
            if (software_) gradientStrip_ = std::move(strip);
            gradientKey_ = key;
        }
        if (!gradient_) return;
        if (!software_) {
            SDL_FRect r = ToFRect(px);
            SDL_RenderCopyF(renderer_.get(), gradient_.get(), nullptr, &r);
            return;
        }
        // In software the strip is stretched once to the size it is drawn at; each frame copies it, or,
        // opaque, fills its bands of one colour (no picture of the whole frame to hold or read).
        const SDL_Rect r = PixelRect(px);
        if (r.w <= 0 || r.h <= 0) return;
        if (gradientOpaque_) {
            FillGradientBands(r);
            return;
        }
        if (!gradientSized_ || gradientSize_ != std::pair{r.w, r.h}) {
            gradientSized_ = ScaledTexture(gradientStrip_.get(), r.w, r.h);
            gradientSize_ = {r.w, r.h};
            if (gradientSized_)
                SDL_SetTextureBlendMode(gradientSized_.get(),
                                        gradientOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        if (gradientSized_) SDL_RenderCopy(renderer_.get(), gradientSized_.get(), nullptr, &r);
    }

    bool CanDrawSprite(const Sprite& sprite) override {
        if (sprite.pixels || !software_) return FindPicture(sprite) != nullptr;
        if (auto it = sprites_.find(sprite.key); it != sprites_.end()) {
            if (it->second) it->second->usedSincePurge = true;
            return it->second.has_value();
        }
        // A file that is there is decoded from now on, beside the rest of the frame's recording (its
        // texts), and sized when the frame is drawn (PrepareSprites); one that is not is reported now.
        if (sprite.key.empty()) return Asset(sprite.key) != nullptr;
        if (std::string path = assets_.PathFor(sprite.key, ".png"); !path.empty()) {
            StartDecoding(sprite.key, std::move(path));
            return true;
        }
        return Asset(sprite.key) != nullptr;
    }

    // The frame's pictures not decoded yet: decoded and scaled to the sizes drawn on several threads,
    // the textures made here; a large one's decoded pixels go once it is sized.
    void PrepareSprites(const std::vector<SpriteDraw>& draws) override {
        if (!software_) return;
        struct Job {
            std::string key, path;
            std::array<SizeKey, kSizesPerPicture> sizes{};
            size_t sizeCount = 0;
            SurfacePtr source;
            std::vector<SurfacePtr> scaled;
#ifndef __EMSCRIPTEN__
            std::future<SurfacePtr> decoding; // started while the frame was recorded
#endif
        };
        std::vector<Job> jobs;
        std::map<std::string_view, size_t> index;
        const bool fadeOnFrame = FrameTakesPictures(); // sized untinted in alpha, as DrawSprite asks
        for (const SpriteDraw& draw : draws) {
            if (sprites_.count(std::string(draw.key)) != 0) continue;
            auto [it, added] = index.emplace(draw.key, jobs.size());
            if (added) {
                Job& job = jobs.emplace_back();
                job.key = draw.key;
                job.path = assets_.PathFor(job.key, ".png");
#ifndef __EMSCRIPTEN__
                if (auto started = decoding_.find(job.key); started != decoding_.end()) {
                    job.decoding = std::move(started->second);
                    decoding_.erase(started);
                }
#endif
            }
            const SDL_Rect r = PixelRect(draw.px);
            if (r.w <= 0 || r.h <= 0 || static_cast<double>(r.w) * r.h > 2.0 * width_ * height_) continue;
            const SDL_Color t = ToSdl(draw.tint);
            const SizeKey size{r.w, r.h, t.r, t.g, t.b, fadeOnFrame ? Uint8{255} : t.a};
            Job& job = jobs[it->second];
            const auto end = job.sizes.begin() + static_cast<std::ptrdiff_t>(job.sizeCount);
            if (std::find(job.sizes.begin(), end, size) == end && job.sizeCount < kSizesPerPicture)
                job.sizes[job.sizeCount++] = size;
        }
        if (jobs.empty()) return;
        // The largest files first: the threads finish together rather than one starting the biggest
        // picture last.
        const auto fileSize = [](const Job& job) {
            std::error_code error;
            const auto size = job.path.empty() ? 0 : std::filesystem::file_size(job.path, error);
            return error ? 0 : size;
        };
        std::vector<std::pair<std::uintmax_t, size_t>> order;
        for (size_t i = 0; i < jobs.size(); ++i) order.emplace_back(fileSize(jobs[i]), i);
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        IMG_Init(IMG_INIT_PNG); // the loader initialises itself on first use: here, not in a race
        decodedOnWorkers_ = true;
        const Uint32 format = pictureFormat_;
        RunInParallel(jobs.size(), [&jobs, &order, format](size_t i) {
            Job& job = jobs[order[i].second];
            if (job.path.empty()) return;
#ifndef __EMSCRIPTEN__
            job.source = job.decoding.valid() ? job.decoding.get() : LoadSource(job.path, format);
#else
            job.source = LoadSource(job.path, format);
#endif
            for (size_t k = 0; k < job.sizeCount; ++k) {
                const SizeKey& s = job.sizes[k];
                job.scaled.push_back(ScaledSurface(job.source.get(), s.w, s.h, {s.r, s.g, s.b, s.a}, format));
            }
        });
        for (Job& job : jobs) {
            if (!job.source) {
                assets_.ReportMissing(job.key);
                sprites_.emplace(job.key, std::nullopt);
                continue;
            }
            Picture& picture = sprites_.emplace(job.key, Picture{}).first->second.value();
            picture.path = job.path;
            picture.source = std::move(job.source);
            for (size_t k = 0; k < job.scaled.size(); ++k)
                if (job.scaled[k])
                    picture.sizes.emplace_back(job.sizes[k], Sized{std::move(job.scaled[k]), {}});
            if (!picture.sizes.empty()) DropSourceIfLarge(picture);
        }
    }

    // An asset picture's decoded pixels: those started by StartDecoding, or decoded now.
    SurfacePtr DecodedSource([[maybe_unused]] const std::string& key, const std::string& path) {
#ifndef __EMSCRIPTEN__
        if (auto started = decoding_.find(key); started != decoding_.end()) {
            SurfacePtr source = started->second.get();
            decoding_.erase(started);
            return source;
        }
#else
        (void)key;
#endif
        return LoadSource(path, pictureFormat_);
    }

    // Decodes an asset picture on a thread of its own, a few at a time, for the next PrepareSprites.
    void StartDecoding(const std::string& key, std::string path) {
#ifndef __EMSCRIPTEN__
        if (decoding_.size() >= kDecodingAtOnce || decoding_.count(key) != 0) return;
        IMG_Init(IMG_INIT_PNG); // the loader initialises itself on first use: here, not in a race
        decodedOnWorkers_ = true;
        decoding_.emplace(key,
                          std::async(std::launch::async, [path = std::move(path), format = pictureFormat_] {
                              SurfacePtr source = LoadSource(path, format);
                              SDL_TLSCleanup(); // SDL's error message of a thread it did not start
                              return source;
                          }));
#else
        (void)key;
        (void)path;
#endif
    }

    // The strip stretched to the height drawn, as runs of rows of one colour, filled without blending.
    void FillGradientBands(const SDL_Rect& r) {
        if (gradientBandsHeight_ != r.h) {
            gradientBands_.clear();
            gradientRows_.clear();
            gradientBandsHeight_ = r.h;
            SurfacePtr column(SDL_CreateRGBSurfaceWithFormat(0, 1, r.h, 32, SDL_PIXELFORMAT_RGBA32));
            if (!column || !gradientStrip_) return;
            SDL_SetSurfaceBlendMode(gradientStrip_.get(), SDL_BLENDMODE_NONE);
            if (SDL_BlitScaled(gradientStrip_.get(), nullptr, column.get(), nullptr) != 0) return;
            for (int y = 0; y < r.h; ++y) {
                const auto* p = static_cast<const Uint8*>(column->pixels) + y * column->pitch;
                const SDL_Color c{p[0], p[1], p[2], p[3]};
                Band& last = gradientBands_.empty() ? gradientBands_.emplace_back(Band{y, 0, c})
                                                    : gradientBands_.back();
                if (last.color.r != c.r || last.color.g != c.g || last.color.b != c.b || last.color.a != c.a)
                    gradientBands_.push_back({y, 1, c});
                else
                    ++last.rows;
            }
        }
        // On the frame's own pixels, row by row: a frame drawn again in many small boxes pays for the
        // pixels it fills, not for a fill call per band and box.
        if (SDL_Surface* frame = WritableFrame()) {
            SDL_Rect box = r;
            const SDL_Rect frameBox{0, 0, frame->w, frame->h};
            if (!SDL_IntersectRect(&box, &frameBox, &box)) return;
            if (clip_ && !SDL_IntersectRect(&box, &*clip_, &box)) return;
            SDL_RenderFlush(renderer_.get());
            if (gradientRowsFormat_ != frame->format->format ||
                gradientRows_.size() != static_cast<size_t>(r.h)) {
                gradientRows_.clear();
                for (const Band& band : gradientBands_)
                    gradientRows_.insert(
                        gradientRows_.end(), static_cast<size_t>(band.rows),
                        SDL_MapRGBA(frame->format, band.color.r, band.color.g, band.color.b, band.color.a));
                gradientRowsFormat_ = frame->format->format;
            }
            if (gradientRows_.size() != static_cast<size_t>(r.h)) return;
            for (int y = box.y; y < box.y + box.h; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) +
                                                      static_cast<ptrdiff_t>(y) * frame->pitch) +
                            box.x;
                std::fill_n(row, box.w, gradientRows_[static_cast<size_t>(y - r.y)]);
            }
            return;
        }
        // Otherwise only the bands inside the clip.
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_.get(), &clip);
        const bool clipped = !SDL_RectEmpty(&clip);
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
        for (const Band& band : gradientBands_) {
            if (clipped && (r.y + band.y >= clip.y + clip.h || r.y + band.y + band.rows <= clip.y)) continue;
            SDL_SetRenderDrawColor(renderer_.get(), band.color.r, band.color.g, band.color.b, band.color.a);
            const SDL_Rect rows{r.x, r.y + band.y, r.w, band.rows};
            SDL_RenderFillRect(renderer_.get(), &rows);
        }
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    }

    bool DrawSprite(const Sprite& sprite, const Rect& px, Color tint) override {
        Picture* picture = FindPicture(sprite);
        if (!picture) return false;
        SDL_Texture* tex = picture->texture.get();
        // In software a picture is scaled once to each size it is drawn at, and the frame copies it
        // unscaled; the rectangle is cut to whole pixels as the software renderer cuts it.
        const SDL_Rect r = PixelRect(px);
        const SDL_Color s = ToSdl(tint);
        // Far larger than the frame (a picture zoomed in): scaled while drawn, so only what is seen is
        // made, instead of a huge copy.
        const bool huge = static_cast<double>(r.w) * r.h > 2.0 * width_ * height_;
        if (software_ && !huge) {
            // The tint is part of the picture made for the size: the frame's copy is a plain blend.
            if (r.w <= 0 || r.h <= 0) return true;
            // A picture made at run time (a level's screenshot, decoded at its tile's size) drawn at
            // its own size untinted is blended from its own pixels: no copy beside them.
            if (const PixelImage* img = sprite.pixels.get();
                img && r.w == img->width && r.h == img->height && s.r == 255 && s.g == 255 && s.b == 255 &&
                s.a == 255 && BlendOnFrame(img->rgba.data(), img->width * 4, RgbaMasks(), r))
                return true;
            // Blended on the frame, a picture is faded as it is blended: one sized copy serves every
            // alpha it fades through (a spark, a panel fading in).
            const bool fadeOnFrame = FrameTakesPictures();
            SDL_Color made = s;
            if (fadeOnFrame) made.a = 255;
            Sized* sized = SizedPicture(*picture, sprite, r.w, r.h, made);
            if (!sized) return false;
            if (fadeOnFrame && BlendOnFrame(*sized->pixels, r, s.a)) return true;
            if (fadeOnFrame) sized = SizedPicture(*picture, sprite, r.w, r.h, s);
            if (!sized) return false;
            if (!sized->texture) sized->texture = BlendingTexture(sized->pixels.get());
            if (!sized->texture) return false;
            SDL_RenderCopy(renderer_.get(), sized->texture.get(), nullptr, &r);
        } else {
            if (software_ && !tex) tex = NaturalTexture(*picture, sprite);
            if (!tex) return false;
            SDL_SetTextureColorMod(tex, s.r, s.g, s.b);
            SDL_SetTextureAlphaMod(tex, s.a);
            SDL_FRect f = ToFRect(px);
            SDL_RenderCopyF(renderer_.get(), tex, nullptr, &f);
        }
        return true;
    }

    void DrawText(const TextDraw& t) override {
        const std::optional<PlacedText> placed = PlaceText(t);
        if (!placed) return;
        // An effect's mesh carries its own alpha.
        SDL_SetTextureAlphaMod(placed->texture, t.modifyMesh ? 255 : ToSdl(t.color).a);
        SDL_RenderCopyF(renderer_.get(), placed->texture, nullptr, &placed->at);
    }

    Rect TextBounds(const TextDraw& t) override {
        const std::optional<PlacedText> placed = PlaceText(t);
        return placed ? Rect{placed->at.x, placed->at.y, placed->at.w, placed->at.h} : Rect{};
    }

    std::optional<PixelImage> ReadPixels(const Rect& px) override {
        SDL_Rect r{static_cast<int>(px.x), static_cast<int>(px.y), static_cast<int>(px.w),
                   static_cast<int>(px.h)};
        SDL_Rect screen{0, 0, width_, height_};
        SDL_Rect clipped;
        if (!SDL_IntersectRect(&r, &screen, &clipped)) return std::nullopt;
        PixelImage img;
        img.width = clipped.w;
        img.height = clipped.h;
        img.rgba.resize(static_cast<size_t>(clipped.w) * static_cast<size_t>(clipped.h) * 4);
        if (SDL_RenderReadPixels(renderer_.get(), &clipped, SDL_PIXELFORMAT_RGBA32, img.rgba.data(),
                                 clipped.w * 4) != 0)
            return std::nullopt;
        return img;
    }

    void SetClip(const Rect* px) override {
        if (!px) {
            SDL_RenderSetClipRect(renderer_.get(), nullptr);
            clip_.reset();
            return;
        }
        const PixelBox box = ClipPixels(*px);
        SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        SDL_RenderSetClipRect(renderer_.get(), &r);
        clip_ = r;
    }

    void Present() override {
        presentedSincePurge_ = true;
        if (!surface_)
            SDL_RenderPresent(renderer_.get());
        else
            SDL_RenderFlush(renderer_.get());
    }

    // In software the frame is the window's own surface: only the boxes drawn again go to the screen.
    void PresentBoxes(const std::vector<PixelBox>& boxes) override {
        if (!software_ || surface_ || !window_) {
            Present();
            return;
        }
        presentedSincePurge_ = true;
        SDL_RenderFlush(renderer_.get());
        std::vector<SDL_Rect> rects;
        for (const PixelBox& b : boxes) {
            const PixelBox on = b.Intersect({0, 0, width_, height_});
            if (!on.Empty()) rects.push_back({on.x0, on.y0, on.x1 - on.x0, on.y1 - on.y0});
        }
        if (!rects.empty())
            SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    }

    bool KeepsFrame() const override {
        return software_;
    }

private:
    // The frame's pixels when the software renderer draws on a 32-bit surface that can be written
    // directly; null otherwise.
    SDL_Surface* WritableFrame() const {
        if (!software_) return nullptr;
        SDL_Surface* frame = surface_ ? surface_.get() : SDL_GetWindowSurface(window_);
        if (!frame || frame->format->BytesPerPixel != 4 || SDL_MUSTLOCK(frame)) return nullptr;
        return frame;
    }

    // Pixels (rows `pitch` bytes apart, channels as `masks`) blended onto the frame's pixels at `at`
    // (their size), inside the clip: one call of SDL's costs more than blending a spark, and SDL blends
    // a pixel at a time. False when the frame cannot take them this way.
    bool BlendOnFrame(const void* pixels, int pitch, const std::array<Uint32, 4>& masks, const SDL_Rect& at,
                      Uint8 strength = 255) {
        SDL_Surface* frame = WritableFrame();
        const std::optional<SourceOrder> order = frame ? OrderOnFrame(*frame->format, masks) : std::nullopt;
        if (!order) return false;
        SDL_Rect box = at;
        const SDL_Rect frameBox{0, 0, frame->w, frame->h};
        if (!SDL_IntersectRect(&box, &frameBox, &box)) return true;
        if (clip_ && !SDL_IntersectRect(&box, &*clip_, &box)) return true;
        SDL_RenderFlush(renderer_.get());
        for (int y = box.y; y < box.y + box.h; ++y) {
            auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) +
                                                 static_cast<ptrdiff_t>(y) * frame->pitch) +
                       box.x;
            const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) +
                                                               static_cast<ptrdiff_t>(y - at.y) * pitch) +
                               (box.x - at.x);
            BlendPixelsOver(to, from, static_cast<size_t>(box.w), *order, strength);
        }
        return true;
    }

    bool BlendOnFrame(const SDL_Surface& picture, const SDL_Rect& at, Uint8 strength) {
        if (SDL_MUSTLOCK(&picture) || picture.format->BytesPerPixel != 4) return false;
        const SDL_PixelFormat& f = *picture.format;
        return BlendOnFrame(picture.pixels, picture.pitch, {f.Rmask, f.Gmask, f.Bmask, f.Amask}, at,
                            strength);
    }

    // Whether sized pictures (in pictureFormat_) are blended onto the frame by BlendOnFrame.
    bool FrameTakesPictures() const {
        SDL_Surface* frame = WritableFrame();
        if (!frame) return false;
        int bits = 0;
        std::array<Uint32, 4> m{};
        SDL_PixelFormatEnumToMasks(pictureFormat_, &bits, &m[0], &m[1], &m[2], &m[3]);
        return OrderOnFrame(*frame->format, m).has_value();
    }

    // How a picture's channels (red, green, blue, alpha masks) sit next to the frame's, when
    // BlendPixelsOver can blend it there: alpha in the top byte of both (if the frame has alpha), green
    // in the same place, red and blue in the same places or in each other's.
    static std::optional<SourceOrder> OrderOnFrame(const SDL_PixelFormat& frame,
                                                   const std::array<Uint32, 4>& masks) {
        const auto [r, g, b, a] = masks;
        if (frame.BytesPerPixel != 4 || a != 0xff000000u || (frame.Amask != 0 && frame.Amask != a) ||
            frame.Gmask != g)
            return std::nullopt;
        if (frame.Rmask == r && frame.Bmask == b) return SourceOrder::Same;
        if (frame.Rmask == b && frame.Bmask == r) return SourceOrder::RedBlueSwapped;
        return std::nullopt;
    }

    // The masks of PixelImage's bytes (red, green, blue, alpha in memory order) read as 32-bit pixels.
    static std::array<Uint32, 4> RgbaMasks() {
        int bits = 0;
        std::array<Uint32, 4> m{};
        SDL_PixelFormatEnumToMasks(SDL_PIXELFORMAT_RGBA32, &bits, &m[0], &m[1], &m[2], &m[3]);
        return m;
    }

    // SDL blends a fill one pixel at a time through its format macros; the same sums over whole rows of
    // the frame cost a fraction of that (what the settings scene's panels are mostly made of).
    bool BlendFillOnFrame(const SDL_FRect& r, SDL_Color c) {
        SDL_Surface* frame = WritableFrame();
        if (!frame) return false;
        // Placed as SDL places a fill: the rectangle's corner and size cut to whole pixels.
        SDL_Rect box{static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                     std::max(static_cast<int>(r.h), 1)};
        const SDL_Rect frameBox{0, 0, frame->w, frame->h};
        if (!SDL_IntersectRect(&box, &frameBox, &box)) return true;
        if (clip_ && !SDL_IntersectRect(&box, &*clip_, &box)) return true;
        SDL_RenderFlush(renderer_.get());
        const SDL_PixelFormat& f = *frame->format;
        // Each channel becomes channel * (255 - a) / 255 + source * a / 255, alpha itself with source
        // 255; a format without alpha gets 0 in its unused byte, as SDL writes it.
        const unsigned a = c.a, keep = 255 - a;
        const std::array<Uint32, 3> shifts{f.Rshift, f.Gshift, f.Bshift};
        const std::array<unsigned, 3> adds{c.r * a / 255, c.g * a / 255, c.b * a / 255};
        const bool alpha = f.Amask != 0;
        const Uint32 ashift = f.Ashift;
        for (int y = box.y; y < box.y + box.h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) +
                                                  static_cast<ptrdiff_t>(y) * frame->pitch) +
                        box.x;
            for (int x = 0; x < box.w; ++x) {
                const Uint32 p = row[x];
                Uint32 out = 0;
                for (size_t i = 0; i < 3; ++i)
                    out |= (((p >> shifts[i]) & 255u) * keep / 255 + adds[i]) << shifts[i];
                if (alpha) out |= (((p >> ashift) & 255u) * keep / 255 + a) << ashift;
                row[x] = out;
            }
        }
        return true;
    }

    // Whether the machine has a graphics device at all; only desktop Linux can tell without asking a
    // GL driver (which, without one, loads a whole CPU rasteriser to say so).
    static bool HasGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
        std::error_code error;
        if (std::filesystem::exists("/dev/nvidia0", error)) return true;
        for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
            if (entry.path().filename().string().rfind("renderD", 0) == 0 ||
                entry.path().filename().string().rfind("card", 0) == 0)
                return true;
        return false;
#else
        return true;
#endif
    }

    // The renderer just made is a GL one whose driver draws on the CPU (Mesa's llvmpipe or softpipe, as
    // under a virtual X server): its context is current, so the driver can be asked its name.
    bool RasterisesOnTheCpu() const {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || !info.name ||
            std::string_view(info.name).find("opengl") == std::string_view::npos)
            return false;
        using GetString = const unsigned char* (*)(unsigned int);
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        constexpr unsigned int kGlRenderer = 0x1F01;
        const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
        if (!name) return false;
        const std::string_view driver(reinterpret_cast<const char*>(name));
        for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
            if (driver.find(cpu) != std::string_view::npos) return true;
        return false;
    }

    struct PlacedText {
        SDL_Texture* texture;
        SDL_FRect at;
    };
    // The text's rendered texture and where it goes in its box.
    std::optional<PlacedText> PlaceText(const TextDraw& t) {
        if (t.text.empty() || t.pixelSize <= 0) return std::nullopt;
        TTF_Font* font = Font(t.pixelSize);
        if (!font) return std::nullopt;
        std::string key = t.text + '\x1f' + std::to_string(t.pixelSize) + '\x1f' +
                          std::to_string(static_cast<int>(t.box.w)) + '\x1f' +
                          std::to_string(static_cast<int>(t.alignment)) + '\x1f' + (t.richText ? "r" : "p") +
                          std::to_string(ToSdl(t.color).r) + "," + std::to_string(ToSdl(t.color).g) + "," +
                          std::to_string(ToSdl(t.color).b) + '\x1f' + t.meshKey;
        SDL_Texture* tex = CachedText(key, font, t);
        if (!tex) return std::nullopt;
        int w = 0, h = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
        float x = t.box.x, y = t.box.y;
        int col = static_cast<int>(t.alignment) % 3, row = static_cast<int>(t.alignment) / 3;
        if (col == 1) x += (t.box.w - static_cast<float>(w)) / 2;
        if (col == 2) x += t.box.w - static_cast<float>(w);
        if (row == 1) y += (t.box.h - static_cast<float>(h)) / 2;
        if (row == 2) y += t.box.h - static_cast<float>(h);
        return PlacedText{tex, {std::round(x), std::round(y), static_cast<float>(w), static_cast<float>(h)}};
    }

    static Color Sample(const std::vector<GradientKey>& keys, float t) {
        if (t <= keys.front().time) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (t <= keys[i].time) {
                float span = keys[i].time - keys[i - 1].time;
                float f = span > 0 ? (t - keys[i - 1].time) / span : 0;
                const Color &a = keys[i - 1].color, &b = keys[i].color;
                return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
                        a.a + (b.a - a.a) * f};
            }
        }
        return keys.back().color;
    }

    // One face of the font for every size: each face holds the font's tables and glyphs of its own,
    // and rendered texts are cached, so changing the size between texts costs little.
    TTF_Font* Font(int pixelSize) {
        if (!font_)
            font_.reset(TTF_OpenFontIndex(fontPath_.c_str(), pixelSize, fontIndex_));
        else if (pixelSize != fontSize_ && TTF_SetFontSize(font_.get(), pixelSize) != 0)
            return nullptr;
        if (font_) fontSize_ = pixelSize;
        return font_.get();
    }

    // A picture drawn at one size with one tint (software).
    struct SizeKey {
        int w, h;
        Uint8 r, g, b, a;
        bool operator==(const SizeKey&) const = default;
    };

    // A picture at one size: its pixels, blended onto the frame directly, and a texture only where the
    // frame cannot be written directly.
    struct Sized {
        SurfacePtr pixels;
        TexturePtr texture;
    };

    // A picture: on the GPU one texture that the GPU scales; in software the decoded pixels (kept for
    // assets, borrowed from the sprite for pictures made at run time) and a texture for each size it was
    // drawn at, the most recently drawn first.
    struct Picture {
        TexturePtr texture;
        SurfacePtr source;
        std::string path;                       // software, an asset: its file, to decode it again
        unsigned long long keepSourceUntil = 0; // ... its decoded pixels kept until this frame
        std::list<std::pair<SizeKey, Sized>> sizes;
        bool usedSincePurge = true;
    };

    static SDL_Rect PixelRect(const Rect& px) {
        return {static_cast<int>(px.x), static_cast<int>(px.y), static_cast<int>(px.w),
                static_cast<int>(px.h)};
    }

    Picture* FindPicture(const Sprite& sprite) {
        Picture* picture = sprite.pixels ? Runtime(sprite.pixels) : Asset(sprite.key);
        if (picture) picture->usedSincePurge = true;
        return picture;
    }

    // A copy of `source` scaled to w x h the way the software renderer scales (nearest pixel) and
    // tinted, in `format`, blending as the source does. Touches no state but the source's: pictures of
    // their own may be scaled on several threads at once.
    static SurfacePtr ScaledSurface(SDL_Surface* source, int w, int h, SDL_Color tint, Uint32 format) {
        if (!source) return nullptr;
        SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
        if (!scaled) return nullptr;
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(source, &mode);
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetSurfaceColorMod(source, tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(source, tint.a);
        const int failed = w == source->w && h == source->h
                               ? SDL_BlitSurface(source, nullptr, scaled.get(), nullptr)
                               : SDL_BlitScaled(source, nullptr, scaled.get(), nullptr);
        SDL_SetSurfaceColorMod(source, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(source, 255);
        SDL_SetSurfaceBlendMode(source, mode);
        if (failed) return nullptr;
        return scaled;
    }

    // A picture file decoded, in `format`.
    static SurfacePtr LoadSource(const std::string& path, Uint32 format) {
        SurfacePtr loaded(IMG_Load(path.c_str()));
        return SurfacePtr(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), format, 0) : nullptr);
    }

    TexturePtr BlendingTexture(SDL_Surface* surface) {
        TexturePtr tex(surface ? SDL_CreateTextureFromSurface(renderer_.get(), surface) : nullptr);
        if (tex) SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        return tex;
    }

    TexturePtr ScaledTexture(SDL_Surface* source, int w, int h, SDL_Color tint = {255, 255, 255, 255}) {
        SurfacePtr scaled = ScaledSurface(source, w, h, tint, pictureFormat_);
        return BlendingTexture(scaled.get());
    }

    // An asset picture's decoded pixels, decoded again from its file if they were let go; a picture
    // decoded again is drawn at changing sizes (an animation), so it keeps them for a while.
    SDL_Surface* Source(Picture& picture) {
        if (!picture.source && !picture.path.empty()) {
            picture.source = LoadSource(picture.path, pictureFormat_);
            picture.keepSourceUntil = frame_ + kKeepSourceFrames;
        }
        return picture.source.get();
    }

    // A picture keeps only the copies it is drawn at: a large asset's decoded pixels go once sized.
    void DropSourceIfLarge(Picture& picture) const {
        if (picture.path.empty() || !picture.source || frame_ < picture.keepSourceUntil) return;
        if (static_cast<long long>(picture.source->w) * picture.source->h > kSmallPicturePixels)
            picture.source.reset();
    }

    // Software: the picture at its own size, for the rare draw far larger than the frame.
    SDL_Texture* NaturalTexture(Picture& picture, const Sprite& sprite) {
        if (SDL_Surface* source = Source(picture)) {
            picture.texture.reset(SDL_CreateTextureFromSurface(renderer_.get(), source));
            DropSourceIfLarge(picture);
        } else if (sprite.pixels) {
            const PixelImage& img = *sprite.pixels;
            picture.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                    SDL_TEXTUREACCESS_STATIC, img.width, img.height));
            if (picture.texture)
                SDL_UpdateTexture(picture.texture.get(), nullptr, img.rgba.data(), img.width * 4);
        }
        if (picture.texture) SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
        return picture.texture.get();
    }

    Sized* SizedPicture(Picture& picture, const Sprite& sprite, int w, int h, SDL_Color tint) {
        const SizeKey size{w, h, tint.r, tint.g, tint.b, tint.a};
        for (auto it = picture.sizes.begin(); it != picture.sizes.end(); ++it)
            if (it->first == size) {
                picture.sizes.splice(picture.sizes.begin(), picture.sizes, it);
                return &it->second;
            }
        SurfacePtr scaled;
        if (SDL_Surface* source = Source(picture)) {
            scaled = ScaledSurface(source, w, h, tint, pictureFormat_);
            DropSourceIfLarge(picture);
        } else if (sprite.pixels) {
            const PixelImage& img = *sprite.pixels;
            SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img.rgba.data()),
                                                               img.width, img.height, 32, img.width * 4,
                                                               SDL_PIXELFORMAT_RGBA32));
            scaled = ScaledSurface(view.get(), w, h, tint, pictureFormat_);
        }
        if (!scaled) return nullptr;
        picture.sizes.emplace_front(size, Sized{std::move(scaled), {}});
        // A few sizes and tints a picture, and at most two frames' worth of pixels: a resized window, a
        // growing spark or a fading panel leaves no trail of textures.
        const auto pixels = [&picture] {
            size_t sum = 0;
            for (const auto& [key, t] : picture.sizes)
                sum += static_cast<size_t>(key.w) * static_cast<size_t>(key.h);
            return sum;
        };
        const size_t budget = 2 * static_cast<size_t>(width_) * static_cast<size_t>(height_);
        while (picture.sizes.size() > kSizesPerPicture || (picture.sizes.size() > 1 && pixels() > budget))
            picture.sizes.pop_back();
        return &picture.sizes.front().second;
    }

    Picture* Asset(const std::string& key) {
        if (key.empty()) return nullptr;
        auto it = sprites_.find(key);
        if (it != sprites_.end()) return it->second ? &*it->second : nullptr;
        std::string path = assets_.PathFor(key, ".png");
        std::optional<Picture> picture;
        if (!path.empty()) {
            if (software_) {
                if (SurfacePtr source = DecodedSource(key, path)) {
                    picture.emplace().source = std::move(source);
                    picture->path = path;
                }
            } else if (SDL_Texture* tex = IMG_LoadTexture(renderer_.get(), path.c_str())) {
                SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                picture.emplace().texture.reset(tex);
            }
        }
        if (!picture) assets_.ReportMissing(key);
        auto& entry = sprites_.emplace(key, std::move(picture)).first->second;
        return entry ? &*entry : nullptr;
    }

    // A new scene: its texts and run-time pictures start afresh; asset pictures the new scene does not
    // draw in its first drawn frame go after it (those it shares with the old scene are not decoded
    // again), and one it draws later is decoded then.
    void PurgeSceneCaches() override {
        texts_.clear();
        textIndex_.clear();
        runtime_.clear();
        for (auto& [key, picture] : sprites_)
            if (picture) picture->usedSincePurge = false;
        sweepPending_ = true;
        presentedSincePurge_ = false;
    }

    void ReleaseUnused() override {
        ++frame_;
        for (auto& [key, picture] : sprites_)
            if (picture) DropSourceIfLarge(*picture);
        std::erase_if(runtime_, [](const auto& entry) { return entry.first.expired(); });
#ifdef __GLIBC__
        // The decoded files, freed once sized, leave free pages inside the heap until it is asked to
        // give them back: after the frame, not before it.
        if (decodedOnWorkers_ && presentedSincePurge_ && !sweepPending_) malloc_trim(0);
#endif
        if (presentedSincePurge_) decodedOnWorkers_ = false;
        if (sweepPending_ && presentedSincePurge_) {
            std::erase_if(sprites_,
                          [](const auto& entry) { return entry.second && !entry.second->usedSincePurge; });
#ifndef __EMSCRIPTEN__
            decoding_.clear(); // pictures the old scene recorded and never drew
#endif
            sweepPending_ = false;
#ifdef __GLIBC__
            malloc_trim(0); // what the old scene held goes back to the system, not only to the heap
#endif
        }
    }

    RendererCacheSizes CacheSizes() const override {
        size_t sized = 0;
        for (const auto& [key, picture] : sprites_)
            if (picture) sized += picture->sizes.size();
        for (const auto& [key, picture] : runtime_) sized += picture.sizes.size();
        return {sprites_.size(), runtime_.size(), texts_.size(), sized};
    }

    // Texts are drawn from a cache of rendered textures, the most recently used first; beyond
    // kTextCacheLimit the least recently drawn goes (a timer that changes every second stays flat).
    SDL_Texture* CachedText(const std::string& key, TTF_Font* font, const TextDraw& t) {
        if (auto it = textIndex_.find(key); it != textIndex_.end()) {
            texts_.splice(texts_.begin(), texts_, it->second);
            return it->second->second.get();
        }
        texts_.emplace_front(key, RenderTextTexture(font, t));
        textIndex_[key] = texts_.begin();
        while (texts_.size() > kTextCacheLimit) {
            textIndex_.erase(texts_.back().first);
            texts_.pop_back();
        }
        return texts_.front().second.get();
    }

    Picture* Runtime(const std::shared_ptr<const PixelImage>& pixels) {
        // Keyed by the pixels' ownership, not their address: an entry keeps the key valid, and the
        // textures go at the end of the frame in which the last sprite holding the pixels went.
        std::weak_ptr<const PixelImage> key = pixels;
        auto it = runtime_.find(key);
        if (it != runtime_.end()) return &it->second;
        const PixelImage& img = *pixels;
        if (img.width <= 0 || img.height <= 0 ||
            img.rgba.size() < static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4)
            return nullptr;
        Picture picture;
        if (!software_) {
            SDL_Texture* tex = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, img.width, img.height);
            if (!tex) return nullptr;
            SDL_UpdateTexture(tex, nullptr, img.rgba.data(), img.width * 4);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            picture.texture.reset(tex);
        }
        return &runtime_.emplace(std::move(key), std::move(picture)).first->second;
    }

    TexturePtr RenderTextTexture(TTF_Font* font, const TextDraw& t) {
        auto runs = ParseRichText(t.text, t.color, t.richText);
        auto measure = [font](const std::string& s) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, s.c_str(), &w, &h);
            return w;
        };
        auto lines = LayoutLines(runs, t.wordWrap ? static_cast<int>(t.box.w) : 0, measure);
        int lineHeight = TTF_FontLineSkip(font);
        int width = 1;
        for (const auto& line : lines) {
            int w = 0;
            for (const auto& r : line) w += measure(r.text);
            width = std::max(width, w);
        }
        int height = std::max(1, lineHeight * static_cast<int>(lines.size()));
        SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        if (!canvas) return nullptr;
        SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
        int col = static_cast<int>(t.alignment) % 3;
        std::vector<LineBox> boxes;
        for (size_t li = 0; li < lines.size(); ++li) {
            int lineWidth = 0;
            for (const auto& r : lines[li]) lineWidth += measure(r.text);
            int x = col == 0 ? 0 : col == 1 ? (width - lineWidth) / 2 : width - lineWidth;
            boxes.push_back({x, static_cast<int>(li) * lineHeight, lineWidth, lineHeight});
            for (const auto& r : lines[li]) {
                SDL_Color c = ToSdl(r.color);
                c.a = 255; // the draw applies the alpha
                SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, r.text.c_str(), c));
                if (!glyphs) continue;
                SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
                SDL_Rect dst{x, static_cast<int>(li) * lineHeight, glyphs->w, glyphs->h};
                SDL_BlitSurface(glyphs.get(), nullptr, canvas.get(), &dst);
                x += glyphs->w;
            }
        }
        if (t.modifyMesh) {
            VertexList mesh = LineQuads(boxes, height, Color32::From(t.color));
            t.modifyMesh(mesh);
            ColourTextPixels(static_cast<std::uint8_t*>(canvas->pixels), width, height, canvas->pitch, boxes,
                             mesh);
        }
        SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_.get(), canvas.get());
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        return TexturePtr(tex);
    }

    static constexpr size_t kTextCacheLimit = 256;
    [[maybe_unused]] static constexpr size_t kDecodingAtOnce = 8; // not in a page: no threads
    static constexpr size_t kSizesPerPicture = 16;
    // Pictures up to this many pixels (sparks, small icons) keep their decoded pixels: they are drawn
    // at changing sizes and tints, and cost little.
    static constexpr long long kSmallPicturePixels = 64 * 64;
    // Frames a picture decoded again keeps its decoded pixels (about a second).
    static constexpr unsigned long long kKeepSourceFrames = 60;

    AssetStore assets_; // its own copy: the renderer may outlive the caller's store
    std::string fontPath_;
    long fontIndex_ = 0; // the face of a collection
    int width_, height_;
    SDL_Window* window_; // none: offscreen
    bool ttfInit_ = false;
    bool software_ = false; // no GPU: pictures are scaled once per size instead of in every frame
    Uint32 pictureFormat_ = SDL_PIXELFORMAT_ARGB8888;
    unsigned long long frame_ = 0;     // frames ended so far
    bool decodedOnWorkers_ = false;    // pictures were decoded on worker threads since the last frame
    bool sweepPending_ = false;        // a scene was loaded: drop the asset pictures it does not draw
    bool presentedSincePurge_ = false; // ... once its first frame was drawn
    SurfacePtr surface_;
    std::optional<SDL_Rect> clip_; // the clip set on the renderer
    std::unique_ptr<SDL_Renderer, RendererFree> renderer_;
    std::map<std::string, std::optional<Picture>> sprites_; // none: the asset has no file
#ifndef __EMSCRIPTEN__
    std::map<std::string, std::future<SurfacePtr>> decoding_; // asset pictures being decoded
#endif
    std::map<std::weak_ptr<const PixelImage>, Picture, std::owner_less<std::weak_ptr<const PixelImage>>>
        runtime_;
    std::list<std::pair<std::string, TexturePtr>> texts_;
    std::unordered_map<std::string, std::list<std::pair<std::string, TexturePtr>>::iterator> textIndex_;
    std::unique_ptr<TTF_Font, FontFree> font_;
    int fontSize_ = 0;
    TexturePtr gradient_;
    std::string gradientKey_;
    SurfacePtr gradientStrip_; // software: the strip the sized gradient is stretched from
    TexturePtr gradientSized_; // software: the strip at the size it is drawn at
    std::pair<int, int> gradientSize_{};
    bool gradientOpaque_ = false;
    struct Band {
        int y, rows;
        SDL_Color color;
    };
    std::vector<Band> gradientBands_; // software, opaque: the strip's rows at the height drawn
    int gradientBandsHeight_ = -1;
    std::vector<Uint32> gradientRows_; // ... each row's colour in the frame's format
    Uint32 gradientRowsFormat_ = 0;
};

} // namespace

std::unique_ptr<Renderer> MakeSdlRenderer(SDL_Window* window, int width, int height, const AssetStore& assets,
                                          const std::string& fontPath, int fontIndex) {
    return std::make_unique<SdlRenderer>(window, width, height, assets, fontPath, fontIndex);
}

} // namespace platform
