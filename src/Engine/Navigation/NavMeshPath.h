#pragma once

#include "Engine/Math/Vectors.h"

#include <span>
#include <vector>

namespace Engine {

enum class NavMeshPathStatus {
    /// It reaches the end.
    PathComplete,
    /// The end lies on the mesh, but nothing leads there from the start: it goes as near to the end as can be.
    PathPartial,
    /// An end lies off the mesh, or nothing was computed yet.
    PathInvalid,
};

/// Corners of a computed path, first at the start, last at (or nearest to) the end.
///
/// `NavMesh::CalculatePath` fills it. Keep one and compute into it again: its corners are reused, so a path that is
/// computed over and over does not allocate.
class NavMeshPath {
public:
    /// Good until the path is computed again or cleared.
    std::span<const Vec3> Corners() const { return _corners; }
    NavMeshPathStatus Status() const { return _status; }
    /// Leaves the status as it was.
    void ClearCorners() { _corners.clear(); }

private:
    friend class NavMeshWorld;

    std::vector<Vec3> _corners;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
};

} // namespace Engine
