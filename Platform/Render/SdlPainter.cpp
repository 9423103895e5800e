/*
 * Paints the UI draw list through an SDL renderer. Each frame the list is built and hashed; if the
 * hash matches the last one, nothing is drawn, otherwise the items are painted in list order,
 * texts from cached pictures and other graphics from their meshes. World coordinates grow upwards
 * and are turned into output pixels by one placement, which shapes, texts and clip rectangles
 * share. Sprite files and fonts stay cached until the painter goes, while text pictures and scaled
 * sprites last only as long as successive paints use them. The SDL renderer is borrowed and must
 * outlive the painter.
 */
#include "Platform/Render/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Screen.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/DrawList.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RichText.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"

namespace Platform::Render {
namespace {

SDL_Color ToSdl(Color c) { return SDL_Color{Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}; }

// The tint a button puts on its target graphic.
Color TintOf(const UI::Graphic& graphic) {
    auto button = graphic.GetComponent<UI::Button>();
    // A button may sit on this object yet tint another graphic; white then leaves this one's
    // colours unchanged when multiplied.
    if (!button || button->TargetGraphic().Get() != &graphic) return Color::White();
    return button->CurrentTint();
}

// FNV-1a over everything a paint reads, so an unchanged frame is recognised without drawing it.
struct FrameHash {
    std::uint64_t value = 1469598103934665603ull;
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    void Add(float v) {
        if (v == 0) v = 0;  // one bit pattern for both zeros
        Bytes(&v, sizeof v);
    }
    void Add(int v) { Bytes(&v, sizeof v); }
    void Add(std::uintptr_t v) { Bytes(&v, sizeof v); }
    void Add(Color c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(const Affine& a) {
        for (auto& row : a.m)
            for (float v : row) Add(v);
        Add(a.t.x), Add(a.t.y), Add(a.t.z);
    }
    void Add(const std::string& text) {
        // The length goes first so that neighbouring strings cannot run together: "ab" then "c"
        // hashes differently from "a" then "bc".
        Add(static_cast<int>(text.size()));
        Bytes(text.data(), text.size());
    }
};

// A stretch of one run holding either only spaces or no spaces, with its measured size. The font
// is borrowed from the painter's font cache.
struct Piece {
    std::string text;
    TTF_Font* font;
    SDL_Color color;
    int width = 0;
    int height = 0;
    bool space = false;
};

// The words and spaces of a text, line by line, with each line's width and height in pixels.
struct TextLines {
    // The three vectors run in parallel, one entry per line, and start with one line so that
    // back() is valid from the beginning. A height of 0 means that nothing has given the line a
    // height yet.
    std::vector<std::vector<Piece>> pieces = std::vector<std::vector<Piece>>(1);
    std::vector<int> widths = std::vector<int>(1, 0);
    std::vector<int> heights = std::vector<int>(1, 0);

    void Break() {
        pieces.emplace_back();
        widths.push_back(0);
        heights.push_back(0);
    }
    // Trailing spaces do not count at a line break.
    void Wrap() {
        while (!pieces.back().empty() && pieces.back().back().space) {
            widths.back() -= pieces.back().back().width;
            pieces.back().pop_back();
        }
        Break();
    }
    void Add(Piece piece) {
        widths.back() += piece.width;
        heights.back() = std::max(heights.back(), piece.height);
        pieces.back().push_back(std::move(piece));
    }
};

// What the picture of a text depends on: a text whose key is unchanged keeps its texture.
std::string TextKey(const UI::Text& text, int baseSize, int wrapWidth) {
    // The separators keep neighbouring fields apart. The size is already scaled, so a change of
    // scale that alters the rounded size makes a new picture. Alpha is forced to 1 because
    // DrawText applies it when copying, so a fading text keeps its picture.
    return text.GetText() + '\x1f' + std::to_string(baseSize) + '\x1f' + std::to_string(wrapWidth) + '\x1f' +
           std::to_string(static_cast<int>(text.Alignment())) + '\x1f' + text.GetColor().WithAlpha(1).ToString() +
           (text.Style() == UI::FontStyle::Bold ? "b" : "") + (text.SupportRichText() ? "r" : "");
}

std::vector<UI::TextRun> RunsOf(const UI::Text& text) {
    // Without rich text the whole string is one run, so any markup in it is drawn as written.
    if (text.SupportRichText()) return UI::RichText::Parse(text.GetText());
    std::vector<UI::TextRun> runs(1);
    runs.back().text = text.GetText();
    return runs;
}

// Adds a run's words and spaces, breaking at newlines and, with a positive wrap width, before a
// word that would pass it. A space that would open a wrapped line is dropped.
void AppendRun(const std::string& s, TTF_Font* font, SDL_Color color, int wrapWidth, TextLines& lines) {
    // The current line lives in `lines`, so a run continues where the previous one stopped, and a
    // line may mix fonts and colours.
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '\n') {
            // An empty line has no piece to give it a height, so it takes that of the font in
            // force at the newline.
            if (lines.heights.back() == 0) lines.heights.back() = TTF_FontLineSkip(font);
            lines.Break();
            ++i;
            continue;
        }
        std::size_t j = i;
        bool space = s[i] == ' ';
        while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
        Piece piece{s.substr(i, j - i), font, color, 0, TTF_FontLineSkip(font), space};
        TTF_SizeUTF8(font, piece.text.c_str(), &piece.width, nullptr);
        // With a wrap width of 60, a line holding a 30-pixel word and an 8-pixel space is 38 wide;
        // another 30-pixel word would make 68, so Wrap drops the space, leaving 30, and the word
        // opens a new line. A word wider than the whole width stays in one piece: on an empty line
        // it is added as it is, since breaking again would gain nothing.
        if (!space && wrapWidth > 0 && lines.widths.back() + piece.width > wrapWidth && !lines.pieces.back().empty())
            lines.Wrap();
        // Leading spaces survive only on the first line; on later ones a space needs a piece
        // before it.
        if (!space || !lines.pieces.back().empty() || lines.pieces.size() == 1) lines.Add(std::move(piece));
        i = j;
    }
}

// Spaces the lines (an empty one is as tall as the base font) and answers the picture's size.
SDL_Point SizeLines(TextLines& lines, float lineSpacing, const std::function<TTF_Font*()>& baseFont) {
    // The size never falls below 1 by 1, because a picture without pixels could not become a
    // texture.
    SDL_Point size{1, 0};
    for (std::size_t l = 0; l < lines.pieces.size(); ++l) {
        // The base font is asked for only when a line is still without height, so it is not opened
        // needlessly.
        if (lines.heights[l] == 0) lines.heights[l] = TTF_FontLineSkip(baseFont());
        // The spacing scales the line's whole height: 20 pixels at 1.5 become 30, and since words
        // sit on the line's bottom, the extra room lies above them.
        lines.heights[l] = static_cast<int>(std::lround(static_cast<float>(lines.heights[l]) * lineSpacing));
        size.x = std::max(size.x, lines.widths[l]);
        size.y += lines.heights[l];
    }
    size.y = std::max(size.y, 1);
    return size;
}

// A word's glyphs on the target, their bottom row on the line's.
void DrawPiece(const Piece& piece, SDL_Surface* target, int x, int lineBottom) {
    if (piece.space || piece.text.empty()) return;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), piece.color);
    if (!glyphs) return;
    // Without blending, the copy replaces the target's pixels, so the soft edges of the glyphs
    // keep their own alpha for the later blend onto the frame.
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
    // On a line whose bottom is at 40, glyphs 24 high start at 16, so words of different sizes
    // share a bottom edge.
    SDL_Rect at{x, lineBottom - glyphs->h, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, target, &at);
    SDL_FreeSurface(glyphs);
}

// The lines drawn on a clear surface of the given size, each aligned left (0), centred (1) or
// right (2); null when no surface could be made.
SDL_Surface* DrawLines(const TextLines& lines, SDL_Point size, int align, SDL_Color clear) {
    // The caller owns the returned surface and frees it.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return nullptr;
    // Empty pixels carry the text's colour at alpha 0, so a filtered sample at a glyph's edge does
    // not mix in black.
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, clear.r, clear.g, clear.b, 0));
    int y = 0;
    for (std::size_t l = 0; l < lines.pieces.size(); ++l) {
        const int room = size.x - lines.widths[l];
        int x = align == 0 ? 0 : (align == 1 ? room / 2 : room);
        for (const auto& piece : lines.pieces[l]) {
            DrawPiece(piece, target, x, y + lines.heights[l]);
            x += piece.width;
        }
        y += lines.heights[l];
    }
    return target;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : _renderer(renderer) {
    // Only a software renderer makes TextureFor keep the decoded sprites and DrawMesh use
    // prescaled copies of them.
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // A failure here is not fatal: fonts then fail to open, so texts are left out while everything
    // else is still painted.
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("text rendering is unavailable: ") + TTF_GetError());
}

SdlPainter::~SdlPainter() {
    // Failed loads are cached as null entries, hence the checks. The textures have to be destroyed
    // while the renderer still exists.
    for (auto& [file, texture] : _textures)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [file, surface] : _surfaces)
        if (surface) SDL_FreeSurface(surface);
    for (auto& [key, scaled] : _scaled)
        if (scaled.texture) SDL_DestroyTexture(scaled.texture);
    for (auto& [key, cached] : _texts)
        if (cached.texture) SDL_DestroyTexture(cached.texture);
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
}

// Answers a copy of the source area already scaled to width by height, so later frames copy it
// without scaling again. It depends on TextureFor having loaded the file first, as that fills
// _surfaces. Null tells DrawMesh to scale from the full texture instead.
SDL_Texture* SdlPainter::ScaledTextureFor(const std::string& file, const SDL_Rect& source, int width, int height) {
    ScaledKey key{file, source.x, source.y, source.w, source.h, width, height};
    auto it = _scaled.find(key);
    if (it != _scaled.end()) {
        // The mark saves the entry from the sweep at the end of PaintItems.
        it->second.used = true;
        return it->second.texture;
    }
    auto found = _surfaces.find(file);
    if (found == _surfaces.end() || !found->second) return nullptr;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!scaled) return nullptr;
    // The scaled surface starts out transparent; blending onto it would alter the sprite's soft
    // edges, so colour and alpha are copied over directly.
    SDL_SetSurfaceBlendMode(found->second, SDL_BLENDMODE_NONE);
    SDL_Rect from = source;
    SDL_Texture* texture = nullptr;
    if (SDL_BlitScaled(found->second, &from, scaled, nullptr) == 0) {
        texture = SDL_CreateTextureFromSurface(_renderer, scaled);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(scaled);
    // A null texture is stored too, so a failed scaling is not tried again while the sprite keeps
    // being drawn at this size.
    _scaled.emplace(key, Scaled{texture, true});
    return texture;
}

SDL_Texture* SdlPainter::TextureFor(const std::string& file) {
    auto it = _textures.find(file);
    if (it != _textures.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = IMG_Load(file.c_str())) {
        texture = SDL_CreateTextureFromSurface(_renderer, surface);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (_software) {
            // Kept in the texture's own format, for scaled copies.
            _surfaces[file] = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        }
        SDL_FreeSurface(surface);
    } else {
        Log::Error("the sprite file " + file + " cannot be read: " + IMG_GetError());
    }
    // A file that cannot be read is remembered as null, so it is tried and logged once rather than
    // in each frame; DrawMesh then fills the shape with its vertex colours alone.
    _textures.emplace(file, texture);
    return texture;
}

TTF_Font* SdlPainter::Font(int pixelSize, bool bold) {
    // Clamping before the lookup makes sizes 600 and 900 share the entry for 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(pixelSize, bold);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(UI::Text::DefaultFontPath().c_str(), pixelSize);
    if (!font) {
        // One message covers all sizes, since they come from the same font path; each failed size
        // is still cached as null.
        if (!_fontFailed) Log::Error("the font " + UI::Text::DefaultFontPath() + " cannot be opened: " + TTF_GetError());
        _fontFailed = true;
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    _fonts.emplace(key, font);
    return font;
}

void SdlPainter::SetPlacement(float scale, float offsetX, float offsetY) {
    // A scale of zero or less would collapse or mirror the frame, so 1 stands in for it.
    _scale = scale > 0 ? scale : 1;
    _offsetX = offsetX;
    _offsetY = offsetY;
}

SdlPainter::OutputPoint SdlPainter::Place(float x, float y) const {
    // The y axis turns over here. With a screen height of 600, scale 2 and offset (10, 0), the
    // world point (5, 600) lands at (20, 0) and (5, 0) at (20, 1200).
    return {_offsetX + x * _scale, _offsetY + (static_cast<float>(Screen::Height()) - y) * _scale};
}

// Edges snap down to whole output pixels, as the software rasteriser snaps them, so a pixel
// belongs to the shape covering its lower-right corner (the window maps presses the same way).
SdlPainter::OutputPoint SdlPainter::PlaceSnapped(float x, float y) const {
    // Two shapes meeting at 10.6 both put that edge at 10, so they neither overlap nor leave a
    // gap.
    auto p = Place(x, y);
    return {std::floor(p.x), std::floor(p.y)};
}

void SdlPainter::SetClip(const UI::DrawItem& item) {
    // The top-left output corner comes from the smallest x and the largest y, because y is turned
    // over. Even an item without a clip is held to the frame, so nothing spills into the bars
    // around it.
    auto frameMin = PlaceSnapped(0, static_cast<float>(Screen::Height()));
    auto frameMax = PlaceSnapped(static_cast<float>(Screen::Width()), 0);
    float x0 = frameMin.x, y0 = frameMin.y, x1 = frameMax.x, y1 = frameMax.y;
    if (item.clip) {
        auto a = PlaceSnapped(item.clip->x, item.clip->Max().y);
        auto b = PlaceSnapped(item.clip->Max().x, item.clip->y);
        x0 = std::max(x0, a.x), y0 = std::max(y0, a.y), x1 = std::min(x1, b.x), y1 = std::min(y1, b.y);
    }
    // Rectangles that do not meet give a width or height of 0 rather than a negative one.
    SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), std::max(0, static_cast<int>(x1 - x0)),
               std::max(0, static_cast<int>(y1 - y0))};
    SDL_RenderSetClipRect(_renderer, &r);
}

void SdlPainter::Paint(Color clear) {
    auto items = UI::DrawList::Build();
    // Storing the signature here too lets a following PaintIfChanged recognise the frame this call
    // drew.
    _signature = Signature(clear, items);
    _hasSignature = true;
    PaintItems(clear, items);
}

bool SdlPainter::PaintIfChanged(Color clear) {
    auto items = UI::DrawList::Build();
    const auto signature = Signature(clear, items);
    // Before the first paint there is no frame to compare with, so the stored number is ignored.
    if (_hasSignature && signature == _signature) return false;
    _signature = signature;
    _hasSignature = true;
    PaintItems(clear, items);
    return true;
}

// Must cover each input that PaintItems and the methods below it read from the tree: a value left
// out could change without the frame being painted again.
std::uint64_t SdlPainter::Signature(Color clear, const std::vector<UI::DrawItem>& items) const {
    FrameHash h;
    h.Add(clear);
    h.Add(_scale), h.Add(_offsetX), h.Add(_offsetY);
    h.Add(Screen::Width()), h.Add(Screen::Height());
    for (const auto& item : items) {
        h.Add(reinterpret_cast<std::uintptr_t>(item.graphic));
        h.Add(item.alpha);
        if (item.clip) h.Add(item.clip->x), h.Add(item.clip->y), h.Add(item.clip->width), h.Add(item.clip->height);
        const auto& graphic = *item.graphic;
        h.Add(TintOf(graphic));
        // A text is hashed by its settings and rectangle, the inputs of DrawText, without laying
        // out its words; its mesh is not asked for.
        if (auto* text = dynamic_cast<const UI::Text*>(&graphic)) {
            auto& rt = text->GetRectTransform();
            h.Add(rt.LocalToWorld());
            Rect r = rt.GetRect();
            h.Add(r.x), h.Add(r.y), h.Add(r.width), h.Add(r.height);
            h.Add(rt.LossyScale().y);
            h.Add(text->GetText());
            h.Add(text->GetColor());
            h.Add(text->FontSize()), h.Add(static_cast<int>(text->Alignment())), h.Add(static_cast<int>(text->Style()));
            h.Add(text->LineSpacing()), h.Add(text->WrapLines() ? 1 : 0), h.Add(text->SupportRichText() ? 1 : 0);
            continue;
        }
        h.Add(graphic.GetTransform().LocalToWorld());
        if (auto sprite = graphic.MainTexture()) h.Add(sprite->File().string());
        const auto& mesh = graphic.GetMesh();
        for (const auto& v : mesh.Vertices()) h.Add(v.position.x), h.Add(v.position.y), h.Add(v.color), h.Add(v.uv.x), h.Add(v.uv.y);
        for (int i : mesh.Indices()) h.Add(i);
    }
    return h.value;
}

void SdlPainter::PaintItems(Color clear, const std::vector<UI::DrawItem>& items) {
    SDL_Color c = ToSdl(clear);
    // The clip left by an earlier draw would cut the fill below, and blending would let the old
    // frame show through a clear colour that is not opaque.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    auto frameMin = PlaceSnapped(0, static_cast<float>(Screen::Height()));
    auto frameMax = PlaceSnapped(static_cast<float>(Screen::Width()), 0);
    SDL_Rect frame{static_cast<int>(frameMin.x), static_cast<int>(frameMin.y),
                   static_cast<int>(frameMax.x - frameMin.x), static_cast<int>(frameMax.y - frameMin.y)};
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(_renderer, &ow, &oh);
    // A frame 1440 wide at x = 240 in an output 1920 wide leaves a bar on both sides; a frame that
    // fills the output skips this extra clear.
    if (frame.x > 0 || frame.y > 0 || frame.w < ow || frame.h < oh) {
        // Black bars where the output's shape differs from the frame's.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    }
    SDL_RenderFillRect(_renderer, &frame);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // The marks are cleared first, set again by RenderText and ScaledTextureFor while drawing, and
    // whatever is still unmarked afterwards is freed.
    for (auto& [key, cached] : _texts) cached.used = false;
    for (auto& [key, scaled] : _scaled) scaled.used = false;
    for (auto& item : items) {
        // An invisible item is not marked either, so its text picture is dropped and made anew
        // when it shows again.
        if (item.alpha <= 0) continue;
        SetClip(item);
        if (auto* text = dynamic_cast<const UI::Text*>(item.graphic))
            DrawText(item, *text);
        else
            DrawMesh(item);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Scaled sprites no longer drawn at their size give back their pictures.
    for (auto it = _scaled.begin(); it != _scaled.end();) {
        if (!it->second.used) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _scaled.erase(it);
        } else {
            ++it;
        }
    }
    // Texts no longer drawn give back their pictures.
    for (auto it = _texts.begin(); it != _texts.end();) {
        if (!it->second.used) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlPainter::DrawMesh(const UI::DrawItem& item) {
    const auto& mesh = item.graphic->GetMesh();
    if (mesh.Empty()) return;
    SDL_Texture* texture = nullptr;
    if (auto sprite = item.graphic->MainTexture()) texture = TextureFor(sprite->File().string());
    Affine toWorld = item.graphic->GetTransform().LocalToWorld();
    Color tint = TintOf(*item.graphic);
    tint.a *= item.alpha;
    const auto& mv = mesh.Vertices();
    // The plain copy takes one colour for the whole picture, so only a quad with four equal vertex
    // colours qualifies.
    if (texture && mv.size() == 4 && mesh.Indices().size() == 6 && mv[0].color == mv[1].color &&
        mv[0].color == mv[2].color && mv[0].color == mv[3].color) {
        // Textured rectangles go through the renderer's copy, which samples the sprite
        // exactly; the general triangle path is for fills and shapes.
        Vector3 a = toWorld.MultiplyPoint({mv[0].position.x, mv[0].position.y, 0});
        Vector3 b = toWorld.MultiplyPoint({mv[1].position.x, mv[1].position.y, 0});
        Vector3 d = toWorld.MultiplyPoint({mv[3].position.x, mv[3].position.y, 0});
        // Vertices 0, 1 and 3 span the rectangle: 0 to 1 is its width and 0 to 3 its height, so
        // both survive rotation. The middle of the diagonal from 1 to 3 is its centre.
        float w = (b - a).Length(), h = (d - a).Length();
        if (w <= 0 || h <= 0) return;
        Vector3 centre = (b + d) * 0.5f;
        float angle = std::atan2(b.y - a.y, b.x - a.x) * 57.2957795f;
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        Vector2 uvMin = mv[0].uv, uvMax = mv[2].uv;
        // Texture rows run downwards while v runs upwards. In a 64 by 64 sprite, u and v from 0.25
        // to 0.75 give x = 16, width 32, y = (1 - 0.75) * 64 = 16 and height 32.
        SDL_Rect src{static_cast<int>(std::lround(uvMin.x * static_cast<float>(tw))),
                     static_cast<int>(std::lround((1 - uvMax.y) * static_cast<float>(th))),
                     static_cast<int>(std::lround((uvMax.x - uvMin.x) * static_cast<float>(tw))),
                     static_cast<int>(std::lround((uvMax.y - uvMin.y) * static_cast<float>(th)))};
        if (src.w <= 0 || src.h <= 0) return;
        auto at = Place(centre.x, centre.y);
        const float ow = w * _scale, oh = h * _scale;
        SDL_FRect dst{at.x - ow / 2, at.y - oh / 2, ow, oh};
        SDL_Color c = ToSdl(mv[0].color * tint);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        if (std::fabs(angle) < 0.01f) {
            // Upright: the plain copy, far cheaper than the rotating one in software.
            auto topLeft = PlaceSnapped(centre.x - w / 2, centre.y + h / 2);
            auto bottomRight = PlaceSnapped(centre.x + w / 2, centre.y - h / 2);
            SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                          static_cast<int>(bottomRight.x - topLeft.x), static_cast<int>(bottomRight.y - topLeft.y)};
            if (rect.w > 0 && rect.h > 0) {
                SDL_Texture* scaled = nullptr;
                // At equal size the plain copy needs no scaling, so no extra picture is cached.
                if (_software && (rect.w != src.w || rect.h != src.h))
                    scaled = ScaledTextureFor(item.graphic->MainTexture()->File().string(), src, rect.w, rect.h);
                if (scaled) {
                    SDL_SetTextureColorMod(scaled, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(scaled, c.a);
                    SDL_RenderCopy(_renderer, scaled, nullptr, &rect);
                } else {
                    SDL_RenderCopy(_renderer, texture, &src, &rect);
                }
            }
        } else {
            // The null centre rotates about the middle of dst. SDL turns clockwise for positive
            // angles, while this angle is measured with y upwards, hence the minus.
            SDL_RenderCopyExF(_renderer, texture, &src, &dst, -angle, nullptr, SDL_FLIP_NONE);
        }
        // The cached texture is shared by graphics of the same file, so this item's tint must not
        // stay on it.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    // The software rasteriser reads texel u * width, so the last texel sits at u = (w - 1) / w.
    float su = 1, sv = 1;
    if (texture) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // For a sprite 64 wide, u = 1 becomes 63/64, which reads texel 63, the last one, instead
        // of one past the end.
        if (tw > 1) su = static_cast<float>(tw - 1) / static_cast<float>(tw);
        if (th > 1) sv = static_cast<float>(th - 1) / static_cast<float>(th);
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mv.size());
    for (auto& v : mv) {
        Vector3 w = toWorld.MultiplyPoint({v.position.x, v.position.y, 0});
        auto at = PlaceSnapped(w.x, w.y);
        vertices.push_back(SDL_Vertex{SDL_FPoint{at.x, at.y}, ToSdl(v.color * tint),
                                      SDL_FPoint{v.uv.x * su, (1 - v.uv.y) * sv}});
    }
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), mesh.Indices().data(),
                       static_cast<int>(mesh.Indices().size()));
}

SdlPainter::CachedText* SdlPainter::RenderText(const UI::Text& text, int wrapWidth, float scale) {
    // A font size of 24 at scale 1.5 is rendered at 36 pixels, so the picture is not enlarged
    // afterwards; very small results stop at 1.
    int baseSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.FontSize()) * scale)));
    Color base = text.GetColor();
    std::string key = TextKey(text, baseSize, wrapWidth);
    // The address serves only as a lookup key. The returned entry stays owned by _texts and is
    // valid until the sweep drops it.
    auto& cached = _texts[&text];
    cached.used = true;
    // This also holds for an entry without a texture, so a failed text is not rendered again until
    // its key changes.
    if (cached.key == key) return &cached;
    if (cached.texture) SDL_DestroyTexture(cached.texture);
    cached = CachedText{key, nullptr, 0, 0, true};

    TextLines lines;
    for (const auto& run : RunsOf(text)) {
        bool bold = run.bold || text.Style() == UI::FontStyle::Bold;
        int size = run.size ? std::max(1, static_cast<int>(std::lround(static_cast<float>(*run.size) * scale))) : baseSize;
        TTF_Font* font = Font(size, bold);
        // The entry keeps its null texture, which DrawText takes as nothing to draw.
        if (!font) return &cached;
        AppendRun(run.text, font, ToSdl((run.color ? *run.color : base).WithAlpha(1)), text.WrapLines() ? wrapWidth : 0,
                  lines);
    }
    const SDL_Point extent = SizeLines(lines, text.LineSpacing(), [&] { return Font(baseSize, false); });
    // The remainder by 3 is the column: 0 left, 1 centred, 2 right.
    SDL_Surface* target = DrawLines(lines, extent, static_cast<int>(text.Alignment()) % 3, ToSdl(base));
    if (!target) return &cached;
    cached.texture = SDL_CreateTextureFromSurface(_renderer, target);
    if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    cached.width = extent.x;
    cached.height = extent.y;
    SDL_FreeSurface(target);
    return &cached;
}

void SdlPainter::DrawText(const UI::DrawItem& item, const UI::Text& text) {
    if (text.GetText().empty()) return;
    auto& rt = text.GetRectTransform();
    // The absolute value lets a mirrored text keep a positive font size; at zero there is nothing
    // to see, and the divisions by the scale below would fail.
    float scale = std::fabs(rt.LossyScale().y);
    if (scale <= 0) return;
    Rect r = rt.GetRect();
    // The wrap width is in the picture's pixels, rounded down so lines stay inside: 200 units at
    // scale 1.5 allow 300.
    auto* cached = RenderText(text, static_cast<int>(std::floor(r.width * scale)), scale);
    if (!cached || !cached->texture) return;
    // Place the picture in the rectangle by the alignment, in local units.
    float w = static_cast<float>(cached->width) / scale, h = static_cast<float>(cached->height) / scale;
    // Alignments count row by row from the top: 5 is column 2 and row 1, so fx = 1 and fy = 0.5,
    // the right edge at middle height.
    int a = static_cast<int>(text.Alignment());
    float fx = static_cast<float>(a % 3) * 0.5f;
    float fy = 1 - static_cast<float>(a / 3) * 0.5f;  // upper rows align to the top
    float x0 = r.x + (r.width - w) * fx;
    float y0 = r.y + (r.height - h) * fy;
    Affine toWorld = rt.LocalToWorld();
    Color tint = TintOf(text);
    // The colours are already in the picture; white leaves them alone and only the alpha is
    // applied here.
    SDL_Color color = ToSdl(Color(1, 1, 1, text.GetColor().a * item.alpha * tint.a));
    // The corners go from lower left to lower right, upper right and upper left; v is 1 at the
    // bottom because the picture's first row is its top.
    Vector2 corners[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
    SDL_FPoint uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        Vector3 p = toWorld.MultiplyPoint({corners[i].x, corners[i].y, 0});
        auto at = PlaceSnapped(p.x, p.y);
        vertices[i] = SDL_Vertex{SDL_FPoint{at.x, at.y}, color, uvs[i]};
    }
    const auto& lower = vertices[0].position;
    const auto& upper = vertices[2].position;
    // Output y grows downwards, so an unmirrored text has its lower corner at the larger y.
    // Rotated, mirrored or collapsed pictures fail the test and go to the triangles.
    if (lower.y == vertices[1].position.y && lower.x == vertices[3].position.x && upper.x > lower.x &&
        lower.y > upper.y) {
        // Upright: the plain copy, far cheaper than textured triangles in software.
        SDL_Rect rect{static_cast<int>(lower.x), static_cast<int>(upper.y), static_cast<int>(upper.x - lower.x),
                      static_cast<int>(lower.y - upper.y)};
        SDL_SetTextureAlphaMod(cached->texture, color.a);
        SDL_RenderCopy(_renderer, cached->texture, nullptr, &rect);
        SDL_SetTextureAlphaMod(cached->texture, 255);
        return;
    }
    // Two triangles share the diagonal from corner 0 to corner 2.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, cached->texture, vertices, 4, indices, 6);
}

}  // namespace Platform::Render
