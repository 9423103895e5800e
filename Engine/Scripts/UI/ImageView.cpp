/*
 * Loads a sprite for the current path and puts it into the target image, falling back to the empty
 * sprite. The path is remembered, so a repeated request is skipped and the picture is set up again
 * whenever the view is enabled.
 */
#include "Engine/Scripts/UI/ImageView.h"

#include "Engine/Scripts/Logging/KVLog.h"

namespace Korvashane::Engine::UI {

using Logging::KVLog;

Platform::Color ImageView::Color() const {
    auto* image = _image.Get();
    return image ? image->GetColor() : Platform::Color::White();
}

void ImageView::SetColor(Platform::Color color) {
    if (auto* image = _image.Get()) image->SetColor(color);
}

void ImageView::SetImage(const std::string& path) {
    if (path == _path) {
        KVLog::LogMessage("ImageView: ignore call SetImage - requested the same image!");
        return;
    }
    // Stored before loading, so a path that fails to load is not tried again by a repeated call.
    _path = path;
    SetupImage();
}

void ImageView::SetupImage() {
    CancelActiveRequest();
    std::shared_ptr<Platform::UI::Sprite> sprite = _emptySprite;
    if (!_path.empty()) {
        if (auto loaded = Platform::UI::Sprite::Load(_path)) {
            sprite = std::move(loaded);
        } else {
            KVLog::LogWarning("no image at path: " + _path);
        }
    }
    if (auto* image = _image.Get()) {
        // With neither a loaded nor an empty sprite the image is switched off.
        image->SetEnabled(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
}

void ImageView::CancelActiveRequest() {
    // The field is cleared before the release, so a second call finds nothing to release.
    if (auto token = std::exchange(_activeRequestToken, nullptr)) token->Release();
}

void ImageView::Release() {
    CancelActiveRequest();
    if (auto source = std::exchange(_tokensSource, nullptr)) source->Release();
}

void ImageView::OnEnable() {
    if (!_path.empty()) SetupImage();
}

void ImageView::OnDestroy() { Release(); }

}  // namespace Korvashane::Engine::UI
