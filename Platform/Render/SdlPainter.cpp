#include "Platform/Render/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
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
    if (!button || button->TargetGraphic().Get() != &graphic) return Color::White();
    return button->CurrentTint();
}

struct Piece {
    std::string text;
    TTF_Font* font;
    SDL_Color color;
    int width = 0;
    int height = 0;
    bool space = false;
};

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : _renderer(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("text rendering is unavailable: ") + TTF_GetError());
}

SdlPainter::~SdlPainter() {
    for (auto& [file, texture] : _textures)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, cached] : _texts)
        if (cached.texture) SDL_DestroyTexture(cached.texture);
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
}

SDL_Texture* SdlPainter::TextureFor(const std::string& file) {
    auto it = _textures.find(file);
    if (it != _textures.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = IMG_Load(file.c_str())) {
        texture = SDL_CreateTextureFromSurface(_renderer, surface);
        SDL_FreeSurface(surface);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        Log::Error("the sprite file " + file + " cannot be read: " + IMG_GetError());
    }
    _textures.emplace(file, texture);
    return texture;
}

TTF_Font* SdlPainter::Font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(pixelSize, bold);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(UI::Text::DefaultFontPath().c_str(), pixelSize);
    if (!font) {
        if (!_fontFailed) Log::Error("the font " + UI::Text::DefaultFontPath() + " cannot be opened: " + TTF_GetError());
        _fontFailed = true;
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    _fonts.emplace(key, font);
    return font;
}

void SdlPainter::Paint(Color clear) {
    SDL_Color c = ToSdl(clear);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    for (auto& [key, cached] : _texts) cached.used = false;
    int height = Screen::Height();
    for (auto& item : UI::DrawList::Build()) {
        if (item.alpha <= 0) continue;
        if (item.clip) {
            SDL_Rect r{static_cast<int>(std::floor(item.clip->x)),
                       static_cast<int>(std::floor(static_cast<float>(height) - item.clip->Max().y)),
                       static_cast<int>(std::ceil(item.clip->width)), static_cast<int>(std::ceil(item.clip->height))};
            SDL_RenderSetClipRect(_renderer, &r);
        } else {
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        if (auto* text = dynamic_cast<const UI::Text*>(item.graphic))
            DrawText(item, *text);
        else
            DrawMesh(item);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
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
    float height = static_cast<float>(Screen::Height());
    Color tint = TintOf(*item.graphic);
    tint.a *= item.alpha;
    const auto& mv = mesh.Vertices();
    if (texture && mv.size() == 4 && mesh.Indices().size() == 6 && mv[0].color == mv[1].color &&
        mv[0].color == mv[2].color && mv[0].color == mv[3].color) {
        // Textured rectangles go through the renderer's copy, which samples the sprite
        // exactly; the general triangle path is for fills and shapes.
        Vector3 a = toWorld.MultiplyPoint({mv[0].position.x, mv[0].position.y, 0});
        Vector3 b = toWorld.MultiplyPoint({mv[1].position.x, mv[1].position.y, 0});
        Vector3 d = toWorld.MultiplyPoint({mv[3].position.x, mv[3].position.y, 0});
        float w = (b - a).Length(), h = (d - a).Length();
        if (w <= 0 || h <= 0) return;
        Vector3 centre = (b + d) * 0.5f;
        float angle = std::atan2(b.y - a.y, b.x - a.x) * 57.2957795f;
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        Vector2 uvMin = mv[0].uv, uvMax = mv[2].uv;
        SDL_Rect src{static_cast<int>(std::lround(uvMin.x * static_cast<float>(tw))),
                     static_cast<int>(std::lround((1 - uvMax.y) * static_cast<float>(th))),
                     static_cast<int>(std::lround((uvMax.x - uvMin.x) * static_cast<float>(tw))),
                     static_cast<int>(std::lround((uvMax.y - uvMin.y) * static_cast<float>(th)))};
        if (src.w <= 0 || src.h <= 0) return;
        SDL_FRect dst{centre.x - w / 2, height - centre.y - h / 2, w, h};
        SDL_Color c = ToSdl(mv[0].color * tint);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyExF(_renderer, texture, &src, &dst, -angle, nullptr, SDL_FLIP_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    // The software rasteriser reads texel u * width, so the last texel sits at u = (w - 1) / w.
    float su = 1, sv = 1;
    if (texture) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        if (tw > 1) su = static_cast<float>(tw - 1) / static_cast<float>(tw);
        if (th > 1) sv = static_cast<float>(th - 1) / static_cast<float>(th);
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mv.size());
    for (auto& v : mv) {
        Vector3 w = toWorld.MultiplyPoint({v.position.x, v.position.y, 0});
        vertices.push_back(SDL_Vertex{SDL_FPoint{w.x, height - w.y}, ToSdl(v.color * tint),
                                      SDL_FPoint{v.uv.x * su, (1 - v.uv.y) * sv}});
    }
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), mesh.Indices().data(),
                       static_cast<int>(mesh.Indices().size()));
}

SdlPainter::CachedText* SdlPainter::RenderText(const UI::Text& text, int wrapWidth, float scale) {
    int baseSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.FontSize()) * scale)));
    Color base = text.GetColor();
    std::string key = text.GetText() + '\x1f' + std::to_string(baseSize) + '\x1f' + std::to_string(wrapWidth) + '\x1f' +
                      std::to_string(static_cast<int>(text.Alignment())) + '\x1f' + base.WithAlpha(1).ToString() +
                      (text.Style() == UI::FontStyle::Bold ? "b" : "") + (text.SupportRichText() ? "r" : "");
    auto& cached = _texts[&text];
    cached.used = true;
    if (cached.key == key) return &cached;
    if (cached.texture) SDL_DestroyTexture(cached.texture);
    cached = CachedText{key, nullptr, 0, 0, true};

    std::vector<UI::TextRun> runs;
    if (text.SupportRichText())
        runs = UI::RichText::Parse(text.GetText());
    else
    {
        UI::TextRun plain;
        plain.text = text.GetText();
        runs.push_back(std::move(plain));
    }

    // Words and spaces, broken into lines at newlines and at the wrap width.
    std::vector<std::vector<Piece>> lines(1);
    std::vector<int> lineWidths(1, 0);
    std::vector<int> lineHeights(1, 0);
    for (auto& run : runs) {
        bool bold = run.bold || text.Style() == UI::FontStyle::Bold;
        int size = run.size ? std::max(1, static_cast<int>(std::lround(static_cast<float>(*run.size) * scale))) : baseSize;
        TTF_Font* font = Font(size, bold);
        if (!font) return &cached;
        SDL_Color color = ToSdl((run.color ? *run.color : base).WithAlpha(1));
        std::size_t i = 0;
        const std::string& s = run.text;
        while (i < s.size()) {
            if (s[i] == '\n') {
                if (lineHeights.back() == 0) lineHeights.back() = TTF_FontLineSkip(font);
                lines.emplace_back();
                lineWidths.push_back(0);
                lineHeights.push_back(0);
                ++i;
                continue;
            }
            std::size_t j = i;
            bool space = s[i] == ' ';
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
            Piece piece{s.substr(i, j - i), font, color, 0, TTF_FontLineSkip(font), space};
            TTF_SizeUTF8(font, piece.text.c_str(), &piece.width, nullptr);
            if (!space && text.WrapLines() && wrapWidth > 0 && lineWidths.back() + piece.width > wrapWidth &&
                !lines.back().empty()) {
                // Trailing spaces do not count at a line break.
                while (!lines.back().empty() && lines.back().back().space) {
                    lineWidths.back() -= lines.back().back().width;
                    lines.back().pop_back();
                }
                lines.emplace_back();
                lineWidths.push_back(0);
                lineHeights.push_back(0);
            }
            if (space && lines.back().empty() && lines.size() > 1) {
                i = j;
                continue;
            }
            lineWidths.back() += piece.width;
            lineHeights.back() = std::max(lineHeights.back(), piece.height);
            lines.back().push_back(std::move(piece));
            i = j;
        }
    }
    int width = 1, height = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (lineHeights[l] == 0) lineHeights[l] = TTF_FontLineSkip(Font(baseSize, false));
        lineHeights[l] = static_cast<int>(std::lround(static_cast<float>(lineHeights[l]) * text.LineSpacing()));
        width = std::max(width, lineWidths[l]);
        height += lineHeights[l];
    }
    height = std::max(height, 1);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return &cached;
    SDL_Color clearColor = ToSdl(base);
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, clearColor.r, clearColor.g, clearColor.b, 0));
    int align = static_cast<int>(text.Alignment()) % 3;
    int y = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        int x = align == 0 ? 0 : (align == 1 ? (width - lineWidths[l]) / 2 : width - lineWidths[l]);
        for (auto& piece : lines[l]) {
            if (!piece.space && !piece.text.empty()) {
                if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), piece.color)) {
                    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
                    SDL_Rect at{x, y + (lineHeights[l] - glyphs->h), glyphs->w, glyphs->h};
                    SDL_BlitSurface(glyphs, nullptr, target, &at);
                    SDL_FreeSurface(glyphs);
                }
            }
            x += piece.width;
        }
        y += lineHeights[l];
    }
    cached.texture = SDL_CreateTextureFromSurface(_renderer, target);
    if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    cached.width = width;
    cached.height = height;
    SDL_FreeSurface(target);
    return &cached;
}

void SdlPainter::DrawText(const UI::DrawItem& item, const UI::Text& text) {
    if (text.GetText().empty()) return;
    auto& rt = text.GetRectTransform();
    float scale = std::fabs(rt.LossyScale().y);
    if (scale <= 0) return;
    Rect r = rt.GetRect();
    auto* cached = RenderText(text, static_cast<int>(std::floor(r.width * scale)), scale);
    if (!cached || !cached->texture) return;
    // Place the picture in the rectangle by the alignment, in local units.
    float w = static_cast<float>(cached->width) / scale, h = static_cast<float>(cached->height) / scale;
    int a = static_cast<int>(text.Alignment());
    float fx = static_cast<float>(a % 3) * 0.5f;
    float fy = 1 - static_cast<float>(a / 3) * 0.5f;  // upper rows align to the top
    float x0 = r.x + (r.width - w) * fx;
    float y0 = r.y + (r.height - h) * fy;
    Affine toWorld = rt.LocalToWorld();
    float screenH = static_cast<float>(Screen::Height());
    Color tint = TintOf(text);
    SDL_Color color = ToSdl(Color(1, 1, 1, text.GetColor().a * item.alpha * tint.a));
    Vector2 corners[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
    SDL_FPoint uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        Vector3 p = toWorld.MultiplyPoint({corners[i].x, corners[i].y, 0});
        vertices[i] = SDL_Vertex{SDL_FPoint{p.x, screenH - p.y}, color, uvs[i]};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, cached->texture, vertices, 4, indices, 6);
}

}  // namespace Platform::Render
