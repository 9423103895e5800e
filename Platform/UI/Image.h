#pragma once
// A sprite (or a plain colour without one), tinted by the colour, optionally filled: a
// fraction of it shown horizontally, vertically or as a sweep around its centre.
#include <memory>

#include "Platform/UI/Graphic.h"
#include "Platform/UI/Sprite.h"

namespace Platform::UI {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1, RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

class Image : public Graphic {
public:
    Image() = default;
    Image(const Image&) = default;

    std::shared_ptr<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    std::shared_ptr<Sprite> MainTexture() const override { return _sprite; }

    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    int GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    void SetFillOrigin(FillOrigin origin) { SetFillOrigin(static_cast<int>(origin)); }
    float FillAmount() const { return _fillAmount; }
    // Limited to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

protected:
    void OnPopulateMesh(Mesh& mesh) const override;

private:
    Rect DrawRect() const;
    void PopulateRadial(Mesh& mesh, Rect r, Color color) const;

    std::shared_ptr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace Platform::UI
