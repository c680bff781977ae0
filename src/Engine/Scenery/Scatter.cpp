/*
 * Decides for each cell of a grid whether a prop stands there, and which. `PropsIn` gathers the
 * cells of a rectangle: tiles ask for theirs when first seen, while `OnCreate` asks for the whole
 * area at once to build the colliders. Both get the same props, because a cell's draws depend only
 * on its coordinates and the seed.
 */
#include "Engine/Scenery/Scatter.h"

#include "Engine/Core/Random.h"
#include "Engine/Math/Noise.h"

namespace Engine {

void Scatter::Rule::DeclareFields(Fields<Rule>& fields) {
    fields.Add("area", &Rule::area).Add("from", &Rule::from).Add("to", &Rule::to);
}

void Scatter::PropCollider::DeclareFields(Fields<PropCollider>& fields) {
    fields.Add("model", &PropCollider::model).Add("radius", &PropCollider::radius).Add("height", &PropCollider::height);
}

void Scatter::DeclareFields(Fields<Scatter>& fields) {
    fields.Inherit<TiledRenderer>()
        .Add("models", &Scatter::models)
        .Add("seed", &Scatter::seed)
        .Add("spacing", &Scatter::spacing)
        .Add("chance", &Scatter::chance)
        .Add("clumping", &Scatter::clumping)
        .Add("rules", &Scatter::rules)
        .Add("scale", &Scatter::scale)
        .Add("lean", &Scatter::lean)
        .Add("tints", &Scatter::tints)
        .Add("colliders", &Scatter::colliders);
}

void Scatter::OnAfterLoad() {
    if (models.empty() || std::ranges::any_of(models, [](const Handle<Mesh>& model) { return !model; })) {
        throw std::invalid_argument("a scatter needs models");
    }
    if (std::ranges::any_of(colliders, [](const PropCollider& collider) {
            return !collider.model || !(collider.radius > 0) || !(collider.height > 0);
        })) {
        throw std::invalid_argument("a collider needs a model, a radius and a height");
    }
    if (spacing < 0.25f) {
        throw std::invalid_argument("spacing must be at least 0.25");
    }
}

void Scatter::OnCreate() {
    if (colliders.empty()) {
        return;
    }
    struct Trunk {
        Vec3 foot;
        float radius;
        float height;
    };
    std::vector<Trunk> trunks;
    for (const ScatteredProp& prop : PropsIn(Covered())) {
        const auto collider = std::ranges::find(colliders, prop.model, &PropCollider::model);
        if (collider != colliders.end()) {
            // Props are scaled evenly, so the length of one axis is the scale. Column 3 is where
            // the prop stands; its lean is left out of the cylinder.
            const float propScale = Length(Vec3(prop.localToWorld[1]));
            trunks.push_back({Vec3(prop.localToWorld[3]), collider->radius * propScale, collider->height * propScale});
        }
    }
    // In no order, rather than row by row: the collision world's tree then stays shallow, and a forest joins it in
    // a third of the time.
    SeededRandom random(static_cast<std::uint64_t>(seed));
    // Swaps each place, from the last down, with one at or before it. The integer range must leave
    // out its upper end, or the first swap could reach past the list.
    for (std::size_t i = trunks.size(); i > 1; --i) {
        std::swap(trunks[i - 1], trunks[static_cast<std::size_t>(Random::Range(0, static_cast<int>(i), random))]);
    }
    _bodies = std::make_unique<StaticBodies>(*this);
    for (const Trunk& trunk : trunks) {
        _bodies->AddCylinder(trunk.foot, trunk.radius, trunk.height);
    }
}

// Takes a cell when `min <= middle < max`, so rectangles that share a side neither repeat nor miss
// one. With a spacing of 3, 0 to 8 takes cells 0 to 2 (middles 1.5, 4.5, 7.5) and 8 to 16 takes 3
// and 4.
std::vector<ScatteredProp> Scatter::PropsIn(const Rect& part) const {
    const glm::ivec2 first(glm::ceil(part.min / spacing - 0.5f));
    const glm::ivec2 end(glm::ceil(part.max / spacing - 0.5f));
    std::vector<ScatteredProp> props;
    for (int z = first.y; z < end.y; ++z) {
        for (int x = first.x; x < end.x; ++x) {
            if (const auto prop = PropOfCell(x, z)) {
                props.push_back(*prop);
            }
        }
    }
    return props;
}

void Scatter::SubmitTile(const std::vector<ScatteredProp>& tile, DrawList& list) const {
    for (const ScatteredProp& prop : tile) {
        list.Add(*prop.model, material, prop.localToWorld, prop.tint);
    }
}

// A prop stands at most 0.35 of a cell from the middle along each axis, 0.495 diagonally, so half
// a cell covers how far its foot can lie outside the tile.
float Scatter::Overhang() const {
    float reach = 0;
    for (const Handle<Mesh>& model : models) {
        reach = std::max(reach, Length(model->Bounds().center) + model->Bounds().radius);
    }
    return reach * scale.y + spacing / 2;
}

std::optional<ScatteredProp> Scatter::PropOfCell(int x, int z) const {
    SeededRandom random = RandomAt(x, z, seed);
    const auto draw = [&](float min, float max) { return Random::Range(min, max, random); };

    // Not right up to the cell's sides, so that neighbours keep some distance.
    const Vec2 withinCell{draw(0.15f, 0.85f), draw(0.15f, 0.85f)};
    const Vec2 point = (Vec2(x, z) + withinCell) * spacing;
    // Scales the chance by 0 to 2: noise up to 0.45 leaves bare ground, 0.575 keeps the chance as
    // it is, and 0.7 doubles it.
    const float clump = clumping > 0 ? 2 * glm::smoothstep(0.45f, 0.7f, SmoothNoise(point / clumping, seed)) : 1;
    const auto holds = [&](const Rule& rule) {
        // Without an area, `from` stands in for the distance, so the rule holds whenever `from`
        // isn't above `to`.
        const float distance = rule.area ? rule.area->DistanceTo(point) : rule.from;
        return distance >= rule.from && distance <= rule.to;
    };
    // Rules use no draws, so changing them adds or removes props without altering the rest.
    if (draw(0, 1) >= chance * clump || !std::ranges::all_of(rules, holds)) {
        return std::nullopt;
    }

    const auto model = static_cast<std::size_t>(Random::Range(0, static_cast<int>(models.size()), random));
    // Braces fix the order of the draws from left to right; parentheses would not.
    const Vec3 angles{draw(-lean, lean), draw(0, 360), draw(-lean, lean)};
    const Vec3 position(point.x, GetTransform().Position().y, point.y);
    return ScatteredProp{models[model], Compose(position, FromEuler(angles), Vec3(draw(scale.x, scale.y))),
                         Sample(tints, draw(0, 1))};
}

} // namespace Engine
