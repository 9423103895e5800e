#pragma once
// Draws the draw list with an SDL renderer: meshes (sprites, fills, shapes, particles) as
// geometry, texts through SDL_ttf. Sprite textures and fonts are loaded once and kept; a
// text's picture is kept until its content or size changes. Internal to the renderers.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include <cstdint>

#include "Platform/Core/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
typedef struct _TTF_Font TTF_Font;

namespace Platform::UI {
class Text;
struct DrawItem;
}  // namespace Platform::UI

namespace Platform::Render {

class SdlPainter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Clears the frame to the colour and draws everything on screen.
    void Paint(Color clear);
    // Paints only when something that reaches the pixels changed since the last paint (a
    // graphic, its mesh, place, colour, text, sprite, mask or group alpha, the placement);
    // answers whether it painted. An unchanged frame keeps the pixels it had.
    bool PaintIfChanged(Color clear);
    // The next PaintIfChanged paints whatever the signature says (the output was lost).
    void Invalidate() { _hasSignature = false; }

    // Where the frame goes in the renderer's output: output pixels per frame pixel and the
    // frame's upper-left corner. Edges are snapped to whole output pixels the way a press is
    // mapped back (a pixel belongs to what covers its lower-right corner), so what is drawn
    // under the pointer is what the press reaches.
    void SetPlacement(float scale, float offsetX, float offsetY);

private:
    struct CachedText {
        std::string key;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };

    struct OutputPoint {
        float x, y;
    };
    // A screen point (origin lower-left, frame pixels) in output pixels (origin upper-left).
    OutputPoint Place(float x, float y) const;
    OutputPoint PlaceSnapped(float x, float y) const;
    void SetClip(const UI::DrawItem& item);
    void PaintItems(Color clear, const std::vector<UI::DrawItem>& items);
    std::uint64_t Signature(Color clear, const std::vector<UI::DrawItem>& items) const;
    void DrawMesh(const UI::DrawItem& item);
    void DrawText(const UI::DrawItem& item, const UI::Text& text);
    SDL_Texture* TextureFor(const std::string& file);
    // A software renderer blends a 1:1 copy quickly but a scaled one slowly: the sprite's
    // part scaled once to the size it is drawn at, kept while it is drawn at that size.
    SDL_Texture* ScaledTextureFor(const std::string& file, const SDL_Rect& source, int width, int height);
    struct ScaledKey {
        std::string file;
        int x, y, w, h, width, height;
        auto operator<=>(const ScaledKey&) const = default;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        bool used = false;
    };
    TTF_Font* Font(int pixelSize, bool bold);
    CachedText* RenderText(const UI::Text& text, int wrapWidth, float scale);

    SDL_Renderer* _renderer;
    std::map<std::string, SDL_Texture*> _textures;
    std::map<std::string, SDL_Surface*> _surfaces;
    std::map<ScaledKey, Scaled> _scaled;
    bool _software = false;
    std::map<std::pair<int, bool>, TTF_Font*> _fonts;
    std::unordered_map<const UI::Text*, CachedText> _texts;
    bool _fontFailed = false;
    float _scale = 1, _offsetX = 0, _offsetY = 0;
    bool _hasSignature = false;
    std::uint64_t _signature = 0;
};

}  // namespace Platform::Render
