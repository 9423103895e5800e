#pragma once
// Shows a picture loaded by resource path, with a fallback picture for paths without one.
// Loading is synchronous: no request is ever in flight, so the request tokens stay absent
// unless a caller hands one in.
#include <memory>
#include <string>

#include "Engine/Scripts/Async/DisposableCancellationTokenSource.h"
#include "Engine/Scripts/UI/View.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"

namespace Korvashane::Engine::UI {

class ImageView : public View {
public:
    ImageView() = default;
    ImageView(const ImageView& other)
        : View(other), _image(other._image), _emptySprite(other._emptySprite), _path(other._path) {}

    // Layout.
    void SetImageTarget(Platform::ObjectRef<Platform::UI::Image> image) { _image = std::move(image); }
    // Presets the path shown when the view is enabled, without loading it now.
    void SetPresetPath(std::string path) { _path = std::move(path); }

    const std::string& Path() const { return _path; }
    Platform::Color Color() const;
    void SetColor(Platform::Color color);
    const std::shared_ptr<Platform::UI::Sprite>& EmptySprite() const { return _emptySprite; }
    void SetEmptySprite(std::shared_ptr<Platform::UI::Sprite> sprite) { _emptySprite = std::move(sprite); }

    // Shows the picture at `path` (the empty picture for an empty path or one with no picture
    // behind it). The path already shown is ignored.
    void SetImage(const std::string& path);
    void CancelActiveRequest();
    void Release();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetupImage();

    Platform::ObjectRef<Platform::UI::Image> _image;
    std::shared_ptr<Platform::UI::Sprite> _emptySprite;
    std::string _path;
    std::shared_ptr<Async::DisposableCancellationTokenSource> _tokensSource;
    std::shared_ptr<Async::DisposableCancellationTokenSource> _activeRequestToken;
};

}  // namespace Korvashane::Engine::UI
