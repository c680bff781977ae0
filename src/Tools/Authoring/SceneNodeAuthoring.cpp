/*
 * Turns two authoring requests into new texts for the JSON files they touch, handed back by path
 * instead of being written to disk. Both start at `ReadNode`, which checks the node's file and
 * finds its scene. `PutIndicator` then carries the node's box into the scene's text, while
 * `SetBounds` goes the other way: it loads the scene, measures the placed collider and puts the
 * resulting box into the node's text. A file whose text would not change is left out of the
 * result.
 */
#include "Tools/Authoring/SceneNodeAuthoring.h"

#include "Engine/Math/Rotations.h"
#include "Engine/Math/Vectors.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Tools/Authoring/HeadlessLaunch.h"
#include "Tools/Authoring/JsonText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace Duskar::Tools {

namespace {

struct Box {
    Engine::Vec3 center{};
    Engine::Vec3 extents{};
};

std::string Number(float value) {
    // Measured boxes come out of single-precision products; a micrometre says nothing about a scene's area.
    const float rounded = std::round(value * 1000.0f) / 1000.0f;
    // A small negative such as -0.0002 rounds to -0, which would print as "-0". It compares equal
    // to 0, so it is written as "0".
    return rounded == 0 ? "0" : fmt::format("{}", rounded);
}

std::string VectorText(const Engine::Vec3& v) {
    return fmt::format("[{}, {}, {}]", Number(v.x), Number(v.y), Number(v.z));
}

std::string BoxText(const Box& box) {
    // Doubled braces are how a format string writes a literal brace.
    return fmt::format("{{\"center\": {}, \"extents\": {}}}", VectorText(box.center), VectorText(box.extents));
}

/// The three numbers of a list, or none when the value is not such a list.
std::optional<Engine::Vec3> ReadVector(const JsonText& json, int value) {
    // `Member` gives -1 for a missing member, so callers may pass its result on unchecked. The
    // test for it has to come first, because `At` throws on a negative index.
    if (value < 0 || json.At(value).kind != JsonText::Kind::List || json.At(value).children.size() != 3) {
        return std::nullopt;
    }
    Engine::Vec3 v{};
    for (int i = 0; i < 3; ++i) {
        const JsonText::Value& number = json.At(json.At(value).children[static_cast<std::size_t>(i)]);
        if (number.kind != JsonText::Kind::Number) {
            return std::nullopt;
        }
        v[i] = std::stof(number.scalar);
    }
    return v;
}

std::optional<Box> ReadBox(const JsonText& json, int value) {
    const auto center = ReadVector(json, json.Member(value, "center"));
    const auto extents = ReadVector(json, json.Member(value, "extents"));
    // Half a box counts as no box: both vectors must be readable.
    if (!center || !extents) {
        return std::nullopt;
    }
    return Box{*center, *extents};
}

struct Node {
    std::filesystem::path path;
    JsonText json;
    std::string sceneName;
};

Node ReadNode(const std::filesystem::path& content, const std::string& name) {
    const std::filesystem::path path = content / (name + ".json");
    JsonText json = JsonText::Read(path, name + ".json");
    const int type = json.Member(json.Root(), "$type");
    if (type < 0 || json.At(type).scalar != "SceneNode") {
        throw std::runtime_error(json.Name() + ": it is no SceneNode");
    }
    const int scene = json.Member(json.Root(), "sceneName");
    if (scene < 0 || json.At(scene).kind != JsonText::Kind::Text) {
        throw std::runtime_error(json.Name() + ": it names no \"sceneName\"");
    }
    std::string sceneName = json.At(scene).scalar;
    // Testing here lets the error name the node's file, which holds the reference, before anything
    // tries to open the scene.
    if (!std::filesystem::exists(content / "Scenes" / (sceneName + ".json"))) {
        throw std::runtime_error(fmt::format("{}: there is no scene {}", json.Name(), sceneName));
    }
    return {path, std::move(json), std::move(sceneName)};
}

/// Writes `box` as the member `name` of `object`, unless it holds that box already.
void PutBox(JsonText& json, int object, const char* name, const Box& box) {
    const int member = json.Member(object, name);
    const std::optional<Box> old = member >= 0 ? ReadBox(json, member) : std::nullopt;
    // The boxes are compared as rounded text, not as floats. A stored 1.235 and a measured 1.23456
    // both print as "1.235", so measuring an unmoved indicator again leaves the file alone.
    if (old && BoxText(*old) == BoxText(box)) {
        return;
    }
    // A member that is present but does not read as a box leaves `old` empty and is replaced
    // whole.
    if (member >= 0) {
        json.Replace(member, BoxText(box));
    } else {
        json.InsertFirstMember(object, name, BoxText(box));
    }
}

/// The world box of a box collider as its scene places it: the box through its object's placement, then the box
/// along the world's axes around that.
Box MeasureIndicator(const std::filesystem::path& content, const std::string& sceneName) {
    HeadlessLaunch launch(content);
    Engine::Scene& scene = launch.Load(sceneName);
    const Engine::BoxCollider* collider = nullptr;
    scene.Root().VisitTree([&](Engine::SceneObject& object) {
        // The first collider found is kept. An object of that name without a collider does not end
        // the search.
        if (collider == nullptr && object.Name() == SceneNodeAuthoring::IndicatorName) {
            collider = object.GetComponent<Engine::BoxCollider>();
        }
    });
    if (collider == nullptr) {
        throw std::runtime_error("no collider added. add and edit it, then press me!");
    }
    const Engine::Mat4& toWorld = collider->GetTransform().LocalToWorld();
    // The limits start inside out, so the first corner sets both of them on each axis.
    Engine::Vec3 low(std::numeric_limits<float>::max());
    Engine::Vec3 high(std::numeric_limits<float>::lowest());
    // The three low bits of `corner` pick the side on x, y and z: corner 5 is binary 101 and gives
    // (1, -1, 1). All eight are needed, since under rotation any of them may be the outermost. A
    // cube of size 2 turned 45 degrees about y reaches 1.414 along x and z but still 1 along y.
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vec3 sign((corner & 1) != 0 ? 1 : -1, (corner & 2) != 0 ? 1 : -1, (corner & 4) != 0 ? 1 : -1);
        // `size` is the full edge length, hence the half. The offset `center` is in the collider's
        // local space and goes through the matrix too.
        const Engine::Vec3 local = collider->center + sign * collider->size * 0.5f;
        // The fourth component is 1 so that the matrix's translation applies to the point.
        const Engine::Vec3 world(toWorld * Engine::Vec4(local, 1));
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], world[axis]);
            high[axis] = std::max(high[axis], world[axis]);
        }
    }
    // Extents are half sizes: a low of 2 and a high of 6 give a center of 4 and an extent of 2.
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

} // namespace

SceneNodeAuthoring::Changes SceneNodeAuthoring::PutIndicator(const std::filesystem::path& content,
                                                             const std::string& node) {
    const Node read = ReadNode(content, node);
    const int bounds = read.json.Member(read.json.Root(), "sceneBounds");
    // Extents of 8 to each side make the 16 m box used when the node has no usable bounds.
    Box box{{0, 0, 0}, {8, 8, 8}};
    // Bounds whose extents are all zero count as absent, since an indicator of no size could not
    // be seen or dragged.
    if (const auto present = bounds >= 0 ? ReadBox(read.json, bounds) : std::nullopt;
        present && present->extents != Engine::Vec3(0)) {
        box = *present;
    }
    // The box's center becomes the object's position, and the extents are doubled because a
    // collider's size is the full edge: (8, 8, 8) is written as [16, 16, 16].
    const std::string indicator =
        fmt::format("{{\"name\": {}, \"active\": false, \"position\": {}, \"components\": {{\"BoxCollider\": "
                    "{{\"size\": {}, \"isTrigger\": true}}}}}}",
                    JsonText::Quote(IndicatorName), VectorText(box.center), VectorText(box.extents * 2.0f));

    const std::filesystem::path scenePath = content / "Scenes" / (read.sceneName + ".json");
    JsonText scene = JsonText::Read(scenePath, "Scenes/" + read.sceneName + ".json");
    const int objects = scene.Member(scene.Root(), "objects");
    if (objects < 0 || scene.At(objects).kind != JsonText::Kind::List) {
        throw std::runtime_error(scene.Name() + ": a scene should have a list of \"objects\"");
    }
    int existing = -1;
    for (const int object : scene.At(objects).children) {
        const int name = scene.Member(object, "name");
        // The first entry of the top list with this name is the one that gets replaced.
        if (existing < 0 && name >= 0 && scene.At(name).scalar == IndicatorName) {
            existing = object;
        }
    }
    if (existing < 0) {
        scene.AppendElement(objects, indicator);
    } else if (scene.Text().substr(scene.At(existing).begin, scene.At(existing).end - scene.At(existing).begin) !=
               indicator) {
        // The comparison is by bytes, so any difference, even in spacing, replaces the whole
        // object along with whatever was added to it by hand.
        scene.Replace(existing, indicator);
    }
    Changes changes;
    if (scene.IsEdited()) {
        changes[scenePath] = scene.Edited();
    }
    return changes;
}

SceneNodeAuthoring::Changes SceneNodeAuthoring::SetBounds(const std::filesystem::path& content, const std::string& node,
                                                          std::optional<int> region) {
    Node read = ReadNode(content, node);
    int target = read.json.Root();
    const char* member = "sceneBounds";
    if (region) {
        const int regions = read.json.Member(read.json.Root(), "streamingRegions");
        // A missing member, or one that is not a list, counts as zero regions, so the check below
        // refuses every index.
        const std::size_t count = regions >= 0 && read.json.At(regions).kind == JsonText::Kind::List
                                      ? read.json.At(regions).children.size()
                                      : 0;
        // With two regions, 0 and 1 pass and 2 throws. This happens before the scene is loaded for
        // measuring.
        if (*region < 0 || static_cast<std::size_t>(*region) >= count) {
            throw std::runtime_error(fmt::format("{}: there is no region {}; it has {} streaming regions",
                                                 read.json.Name(), *region, count));
        }
        target = read.json.At(regions).children[static_cast<std::size_t>(*region)];
        member = "bounds";
    }
    const Box box = MeasureIndicator(content, read.sceneName);
    PutBox(read.json, target, member, box);
    Changes changes;
    if (read.json.IsEdited()) {
        changes[read.path] = read.json.Edited();
    }
    return changes;
}

} // namespace Duskar::Tools
