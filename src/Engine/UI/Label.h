#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextBlock.h"

namespace Engine {

/// Rich text (see `ParseRichText`). A text that would not fit its rectangle shrinks until it does.
class Label final : public Graphic {
public:
    static void DeclareFields(Fields<Label>& fields);

    void Paint(UiBrush& brush, const Rect& rect) override;

    std::string text;

private:
    /// Does nothing while the text and the room are those of the last time.
    void SetType(const Vec2& room);
    /// From the top of the first line's capitals to the last baseline, in ems.
    float BlockHeight() const;
    void PaintGlyphs(UiBrush& brush, const Rect& rect, const Vec2& offset,
                     const std::optional<Color>& plainColor) const;

    Handle<Font> font;
    /// An em, in units.
    float size = 40;
    /// Where the text lies in the rectangle; (0, 0) is at the bottom left.
    Vec2 alignment{0.5f};
    bool wraps = false;
    /// From baseline to baseline, in ems.
    float lineSpacing = 1.25f;
    /// Its thickness in ems, up to 0.14.
    float outline = 0;
    Color outlineColor = Colors::Black;
    /// How far the outline is moved down, in ems, to be a shadow too.
    float outlineDrop = 0;

    std::string _setText;
    Vec2 _setRoom{-1};
    float _setSize = 0;
    TextBlock _block;
};

} // namespace Engine
