#include "Engine/UI/UiPicture.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GraphicWalk.h"

namespace Engine {

void UiPicture::Capture() {
    vertices.clear();
    batches.clear();
    WalkGraphics([this](Graphic& graphic, const GraphicPlace& place) {
        constexpr float Faintest = 1 / 512.0f;
        if (place.alpha * graphic.color.a < Faintest) {
            return;
        }
        try {
            UiBrush brush(*this, place.localToClip, place.clip,
                          graphic.stateTint * Colors::White.WithAlpha(place.alpha));
            graphic.Paint(brush, place.rect);
        } catch (...) {
            // It would fail again in every frame.
            graphic.SetEnabled(false);
            Log::Unhandled(Format("the drawing of '{}'", graphic.GetObject().Name()), std::current_exception());
        }
    });
}

void UiBrush::AddCorner(const Vec2& position, const Vec2& uv, const Color& color) {
    if (_picture.batches.empty() || _picture.batches.back().style != _style) {
        _picture.batches.push_back({_style, _picture.vertices.size(), 0});
    }
    ++_picture.batches.back().vertexCount;
    _picture.vertices.push_back({_localToClip * Vec4(position, 0, 1), uv, color * _tint, _edge});
}

void UiBrush::AddRect(const Rect& rect, const Rect& uv, const Color& color) {
    if (rect.IsEmpty()) {
        return;
    }
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
        // Blended rather than added up, so that neighbours share their corners exactly.
        AddCorner(glm::mix(rect.min, rect.max, corner), uv.At(corner), color);
    }
}

} // namespace Engine
