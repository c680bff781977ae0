/*
 * Collects triangles into runs of one style and lays the runs out as batches over a single vertex
 * array. `Capture` walks the graphics and gives each a brush, which brings corners into clip space
 * and passes on every third one as a full triangle. `AddTriangle` chooses the run, and `End`
 * copies the runs in order. Painting belongs between `Begin` and `End`.
 */
#include "Engine/UI/UiPicture.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GraphicWalk.h"

namespace Engine {

namespace {

/// What a triangle may cover: everything, when a corner lies behind the eye.
Rect BoundsOf(const std::array<UiPicture::Vertex, 3>& corners) {
    constexpr float Everywhere = 1e30f;
    Rect bounds{Vec2(Everywhere), Vec2(-Everywhere)};
    for (const UiPicture::Vertex& corner : corners) {
        // Written as a negation so that not-a-number counts as behind the eye too.
        if (!(corner.position.w > 0)) {
            return {Vec2(-Everywhere), Vec2(Everywhere)};
        }
        bounds = bounds.Including(Vec2(corner.position) / corner.position.w);
    }
    return bounds;
}

/// Touching edges share no pixel.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

void UiPicture::Begin() {
    vertices.clear();
    batches.clear();
    for (std::size_t i = 0; i < _runsInUse; ++i) {
        // The runs are emptied but kept, so the next picture can use their memory again.
        _runs[i].vertices.clear();
    }
    _runsInUse = 0;
}

void UiPicture::End() {
    for (std::size_t i = 0; i < _runsInUse; ++i) {
        const Run& run = _runs[i];
        batches.push_back({run.style, vertices.size(), run.vertices.size()});
        vertices.insert(vertices.end(), run.vertices.begin(), run.vertices.end());
    }
}

void UiPicture::AddTriangle(const Style& style, const std::array<Vertex, 3>& corners) {
    const Rect bounds = BoundsOf(corners);
    // Far enough back to gather the rows of bars and icons that most screens show, and no further, so that a long
    // list costs little.
    constexpr std::size_t MostLookedBack = 64;
    Run* joined = nullptr;
    // Goes back from the latest run. For an icon, a text and another icon clear of the text, the
    // second icon joins the first, which makes two batches instead of three.
    for (std::size_t i = _runsInUse; i > 0 && _runsInUse - i < MostLookedBack; --i) {
        Run& run = _runs[i - 1];
        // Asked before the overlap, which does no harm within a run, as its triangles keep their
        // order.
        if (run.style == style) {
            joined = &run;
            break;
        }
        // Joining anything older would draw this triangle beneath what it should cover. The bounds
        // are those of the whole run, so a gap inside it also stops the search, at the cost of a
        // batch.
        if (Overlap(run.bounds, bounds)) {
            break;
        }
    }
    if (joined == nullptr) {
        if (_runsInUse == _runs.size()) {
            _runs.emplace_back();
        }
        joined = &_runs[_runsInUse++];
        joined->style = style;
        // A run used before still has its old bounds, which have to go.
        joined->bounds = bounds;
    }
    joined->bounds = {glm::min(joined->bounds.min, bounds.min), glm::max(joined->bounds.max, bounds.max)};
    joined->vertices.insert(joined->vertices.end(), corners.begin(), corners.end());
}

void UiPicture::Capture() {
    Begin();
    WalkGraphics([this](Graphic& graphic, const GraphicPlace& place) {
        constexpr float Faintest = 1 / 512.0f;
        if (place.alpha * graphic.color.a < Faintest) {
            return;
        }
        // Caught for each graphic, so that one failure does not cost the others their place in the
        // picture. Triangles it had already added stay.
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
    End();
}

void UiBrush::AddCorner(const Vec2& position, const Vec2& uv, const Color& color) {
    // The whole triangle gets the style in force at its third corner, so `Use` belongs between
    // triangles. The edge is stored with each corner.
    _triangle[_cornersOfTriangle++] = {_localToClip * Vec4(position, 0, 1), uv, color * _tint, _edge};
    if (_cornersOfTriangle == _triangle.size()) {
        _cornersOfTriangle = 0;
        _picture.AddTriangle(_style, _triangle);
    }
}

void UiBrush::AddRect(const Rect& rect, const Rect& uv, const Color& color) {
    if (rect.IsEmpty()) {
        return;
    }
    // Two triangles that share the diagonal from `min` to `max`.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
        // Blended rather than added up, so that neighbours share their corners exactly.
        AddCorner(glm::mix(rect.min, rect.max, corner), uv.At(corner), color);
    }
}

} // namespace Engine
