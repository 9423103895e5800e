#pragma once
// Draws the draw list with an SDL renderer: meshes (sprites, fills, shapes, particles) as
// geometry, texts through SDL_ttf. Sprite textures and fonts are loaded once and kept; a
// text's picture is kept until its content or size changes. Internal to the renderers.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "Platform/Core/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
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

    // Clears to the colour and draws everything on screen.
    void Paint(Color clear);

private:
    struct CachedText {
        std::string key;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };

    void DrawMesh(const UI::DrawItem& item);
    void DrawText(const UI::DrawItem& item, const UI::Text& text);
    SDL_Texture* TextureFor(const std::string& file);
    TTF_Font* Font(int pixelSize, bool bold);
    CachedText* RenderText(const UI::Text& text, int wrapWidth, float scale);

    SDL_Renderer* _renderer;
    std::map<std::string, SDL_Texture*> _textures;
    std::map<std::pair<int, bool>, TTF_Font*> _fonts;
    std::unordered_map<const UI::Text*, CachedText> _texts;
    bool _fontFailed = false;
};

}  // namespace Platform::Render
