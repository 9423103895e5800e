#pragma once
// A UI text: its string (rich-text tags when enabled), font size, style, alignment in its
// rectangle and colour. It wraps at word boundaries to the rectangle's width. The default
// font is DejaVu Sans.
#include <string>

#include "Platform/UI/Graphic.h"

namespace Platform::UI {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold };

class Text : public Graphic {
public:
    Text() = default;
    Text(const Text&) = default;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size < 1 ? 1 : size; }
    FontStyle Style() const { return _style; }
    void SetStyle(FontStyle style) { _style = style; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool value) { _richText = value; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float value) { _lineSpacing = value; }
    bool WrapLines() const { return _wrap; }
    void SetWrapLines(bool value) { _wrap = value; }

    // The font file every text uses.
    static const std::string& DefaultFontPath();

protected:
    // Texts are drawn by the renderer from their runs; no triangles of their own.
    void OnPopulateMesh(Mesh&) const override {}

private:
    std::string _text;
    int _fontSize = 28;
    FontStyle _style = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    float _lineSpacing = 1;
    bool _wrap = true;
};

}  // namespace Platform::UI
