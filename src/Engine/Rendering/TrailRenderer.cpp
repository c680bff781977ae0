/*
 * Records where an object has been and turns that into a ribbon mesh for each picture. The late
 * update drops expired points and notes new ones, oldest first; `Submit` only reads them, walking
 * from the object back to the tail. It walks twice, since a point's share of the ribbon needs the
 * whole length. The ribbon, vertex and triangle lists are members, refilled on each submission.
 */
#include "Engine/Rendering/TrailRenderer.h"

#include "Engine/Core/Format.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Runtime.h"

#include <optional>
#include <ranges>

namespace Engine {

void TrailRenderer::DeclareFields(Fields<TrailRenderer>& fields) {
    fields.Inherit<Renderer>()
        .Add("time", &TrailRenderer::time)
        .Add("startWidth", &TrailRenderer::startWidth)
        .Add("endWidth", &TrailRenderer::endWidth)
        .Add("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Add("colorGradient", &TrailRenderer::colorGradient)
        .Add("emitting", &TrailRenderer::emitting)
        .Add("glow", &TrailRenderer::glow);
}

TrailRenderer::TrailRenderer() : _mesh("Trail") {
    material.shading = Shading::Unlit;
    material.blend = Blend::Additive;
    material.castsShadow = false;
    _mesh.MarkDynamic();
}

Vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        throw std::out_of_range(Format("the trail has no point {}: it has {}", index, PositionCount()));
    }
    return _points[static_cast<std::size_t>(index)].position;
}

Duration TrailRenderer::Now() {
    return Runtime::Current().Clock().now;
}

void TrailRenderer::ForgetOlderThan(Duration age) {
    const Duration now = Now();
    // Points are in order of age, so everything before the first young enough one has expired. If
    // none is, the whole list goes.
    const auto firstKept = std::ranges::find_if(_points, [&](const Point& point) { return now - point.noted < age; });
    _points.erase(_points.begin(), firstKept);
}

void TrailRenderer::OnLateUpdate() {
    const SceneObject* parent = GetObject().ParentOrSceneRoot();
    const ObjectId parentId = parent != nullptr ? parent->Id() : ObjectId();
    // A frame without a note means that it was not live in between.
    if (_lastFrame + 1 != Time::Frame() || parentId != _parent) {
        Clear();
    }
    // Must be noted in every live frame, emitting or not, or the next update would take the gap
    // for a time out of life and clear the trail.
    _lastFrame = Time::Frame();
    _parent = parentId;

    ForgetOlderThan(ToDuration(time));
    const Vec3 here = GetTransform().Position();
    // Measured from the last noted point, not the last frame, so slow movement adds up: at 0.04 a
    // frame and a minimum of 0.1, the third frame notes a point.
    if (emitting && (_points.empty() || Distance(_points.back().position, here) >= minVertexDistance)) {
        _points.push_back({here, Now()});
    }
}

void TrailRenderer::Submit(DrawList& list) {
    const Duration now = Now();
    const Duration lifetime = ToDuration(time);
    // From the object, where it is now even between notes, back to the oldest point, with the share of its life.
    const auto visit = [&](auto&& each) {
        const Vec3 here = GetTransform().Position();
        // Skipped when the newest point is already here, which would only double it.
        if (emitting && (_points.empty() || _points.back().position != here)) {
            each(here, 0.0f);
        }
        for (const Point& point : std::views::reverse(_points)) {
            // Tested again, as points may have expired since the last update. It also keeps a
            // `time` of zero from reaching the division below.
            if (now - point.noted < lifetime) {
                each(point.position, ToSeconds(now - point.noted) / time);
            }
        }
    };
    std::optional<Vec3> last;
    float length = 0;
    visit([&](const Vec3& position, float) {
        length += last ? Distance(*last, position) : 0;
        last = position;
    });
    // No points, a single one, or all in one place: nothing to draw, and `along / length` would
    // divide by zero.
    if (length <= 0) {
        return;
    }

    _ribbon.clear();
    float along = 0;
    visit([&](const Vec3& position, float lived) {
        along += _ribbon.empty() ? 0 : Distance(_ribbon.back().position, position);
        // A point a quarter of the way along that has lived 0.6 of its time gets 0.6. The cap
        // absorbs rounding.
        const float share = std::min(std::max(along / length, lived), 1.0f);
        _ribbon.push_back({position, Lerp(startWidth, endWidth, share), colorGradient.Evaluate(share), share});
    });
    BuildRibbon(_ribbon, false, 0, list.GetView().Position(), glow, _vertices, _triangles);
    _mesh.Set(_vertices, _triangles);
    if (!_triangles.empty()) {
        // The points are already in world space, hence the identity matrix.
        list.Add(_mesh, material, Mat4(1));
    }
}

} // namespace Engine
