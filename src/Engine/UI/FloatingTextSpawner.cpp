/*
 * Shows each request as a pooled label and moves and recolours it every frame until its life is
 * over. `Show` takes a label from the pool and adds an entry to `_shown`; `OnUpdate` ages the
 * entries and gives the labels back. Both reach the pool through `Pool`, which builds it on first
 * use, after `Show` has found a template.
 */
#include "Engine/UI/FloatingTextSpawner.h"

#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Instantiate.h"

#include <cmath>

namespace Engine {

void FloatingTextSpawner::DeclareFields(Fields<FloatingTextSpawner>& fields) {
    fields.Add("template", &FloatingTextSpawner::templateLabel)
        .Add("channel", &FloatingTextSpawner::channel)
        .Add("riseDistance", &FloatingTextSpawner::riseDistance)
        .Add("lifetime", &FloatingTextSpawner::lifetime);
}

bool FloatingTextSpawner::Show(const FloatingText& request) {
    if (!templateLabel || !(request.channel == channel)) {
        return false;
    }
    const Handle<Label> label = Pool().Get();
    label->text = request.text;
    // With a spawner lifetime of 2, a request for 5 seconds lasts 2, or 5 if it is forced.
    const float life = request.forceLifetime || lifetime <= 0 ? request.lifetime : lifetime;
    // A life of no length would divide by zero; it shows for one frame instead.
    _shown.push_back({label, request, std::isfinite(life) && life > 0 ? life : 1e-3f, 0});
    Transform& place = label->GetTransform();
    place.SetPosition(request.position);
    if (const Handle<Camera> camera = Camera::Main()) {
        // Looking along the camera's forward direction, not at the camera, keeps the label
        // parallel to the view.
        place.LookAt(place.Position() + camera->GetTransform().Forward());
    }
    label->color = request.color.value_or(request.gradient.Evaluate(0));
    return true;
}

void FloatingTextSpawner::OnUpdate() {
    const float delta = Time::Delta();
    std::erase_if(_shown, [&](Shown& shown) {
        // The label has gone, so there is nothing to give back and only the entry is dropped.
        if (!shown.label) {
            return true;
        }
        shown.age += delta;
        const float t = std::min(shown.age / shown.life, 1.0f);
        if (t >= 1) {
            Pool().Release(shown.label);
            return true;
        }
        const FloatingText& request = shown.request;
        const Vec3 way = glm::length(request.direction) > 0 ? glm::normalize(request.direction) : Vec3(0, 1, 0);
        // Fast at first, slowing to a stop: at half its life the text has risen 0.75 of the way.
        const float eased = 1 - (1 - t) * (1 - t);
        shown.label->GetTransform().SetPosition(request.position + way * (riseDistance * request.intensity * eased));
        Color color = request.gradient.Evaluate(t);
        if (request.color) {
            color = Color(request.color->r, request.color->g, request.color->b, request.color->a * color.a);
        }
        shown.label->color = color;
        return false;
    });
}

ObjectPool<Label>& FloatingTextSpawner::Pool() {
    if (!_pool) {
        _pool.emplace(ObjectPool<Label>::Options{
            .create = [this] { return Handle<Label>(Instantiate(*templateLabel, &GetObject())); },
            .onGet = [](Label& label) { label.GetObject().SetActive(true); },
            .onRelease = [](Label& label) { label.GetObject().SetActive(false); }});
    }
    return *_pool;
}

} // namespace Engine
