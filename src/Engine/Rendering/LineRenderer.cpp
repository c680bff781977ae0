/*
 * Keeps a line's points and turns them into a ribbon mesh when it is submitted for drawing.
 * Changes to the points, the loop or the space drop the record of the last build, while the public
 * look fields, the eye and the transform are compared with it. Either way the next submit rebuilds
 * the mesh, and otherwise it reuses the old one.
 */
#include "Engine/Rendering/LineRenderer.h"

#include "Engine/Core/Format.h"
#include "Engine/Rendering/DrawList.h"

namespace Engine {

void LineRenderer::DeclareFields(Fields<LineRenderer>& fields) {
    fields.Inherit<Renderer>()
        .Add("positions", &LineRenderer::_positions)
        .Add("loop", &LineRenderer::_loop)
        .Add("useWorldSpace", &LineRenderer::_useWorldSpace)
        .Add("width", &LineRenderer::width)
        .Add("color", &LineRenderer::color)
        .Add("glow", &LineRenderer::glow);
}

LineRenderer::LineRenderer() : _mesh("Line") {
    material.shading = Shading::Unlit;
    material.blend = Blend::Additive;
    material.castsShadow = false;
    _mesh.MarkDynamic();
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line.
    _positions.resize(static_cast<std::size_t>(std::max(count, 0)));
    _built.reset();
}

// Checks before the cast, since a negative index would turn into a huge unsigned one.
std::size_t LineRenderer::CheckedIndex(int index) const {
    if (index < 0 || index >= PositionCount()) {
        throw std::out_of_range(Format("the line has no point {}: it has {}", index, PositionCount()));
    }
    return static_cast<std::size_t>(index);
}

const Vec3& LineRenderer::GetPosition(int index) const {
    return _positions[CheckedIndex(index)];
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
    _positions[CheckedIndex(index)] = position;
    _built.reset();
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
    _positions.assign(positions.begin(), positions.end());
    _built.reset();
}

void LineRenderer::SetLoop(bool loop) {
    _loop = loop;
    _built.reset();
}

void LineRenderer::SetUseWorldSpace(bool useWorldSpace) {
    _useWorldSpace = useWorldSpace;
    _built.reset();
}

void LineRenderer::Submit(DrawList& list) {
    // In world space the matrix is the identity, so moving the object causes no rebuild.
    const Built wanted{_useWorldSpace ? Mat4(1) : GetTransform().LocalToWorld(), list.GetView().Position(), width,
                       color, glow};
    if (_built != wanted) {
        _built = wanted;
        _points.clear();
        float along = 0;
        for (const Vec3& position : _positions) {
            const Vec3 place(wanted.localToWorld * Vec4(position, 1));
            along += _points.empty() ? 0 : Distance(_points.back().position, place);
            _points.push_back({place, width, color, along});
        }
        // The length once the loop is closed: a unit square's corners lie at 0, 1, 2 and 3, and
        // this is 4.
        const float closingAlong = _points.empty() ? 0 : along + Distance(_points.back().position, _points[0].position);
        BuildRibbon(_points, _loop, closingAlong, wanted.eye, glow, _vertices, _triangles);
        _mesh.Set(_vertices, _triangles);
    }
    if (!_triangles.empty()) {
        // The points were already brought into the world, so the object's matrix must not be
        // applied again.
        list.Add(_mesh, material, Mat4(1));
    }
}

} // namespace Engine
