/*
 * Applies a finished station's changes to the scene in one call: objects first, then the space
 * key's station, then the hint. Each target is optional, and unset ones are skipped.
 */
#include "ResourceCollectionDemo/Tasks/StationHandOver.h"

#include "Engine/Scene/SceneObject.h"
#include "ResourceCollectionDemo/Tasks/TaskStation.h"

namespace ResourceCollectionDemo {

using namespace Engine;

void StationHandOver::DeclareFields(Fields<StationHandOver>& fields) {
    fields.Add("raycaster", &StationHandOver::raycaster)
        .Add("nextStation", &StationHandOver::nextStation)
        .Add("hint", &StationHandOver::hint)
        .Add("hintText", &StationHandOver::hintText)
        .Add("reveal", &StationHandOver::reveal)
        .Add("conceal", &StationHandOver::conceal)
        .Operation("Apply", &StationHandOver::Apply);
}

void StationHandOver::Apply() {
    for (const Handle<SceneObject>& shown : reveal) {
        if (shown) {
            shown->SetActive(true);
        }
    }
    // Runs after the reveal, so an object in both lists ends up hidden.
    for (const Handle<SceneObject>& hidden : conceal) {
        if (hidden) {
            hidden->SetActive(false);
        }
    }
    if (raycaster) {
        // Also passes on an unset next station, which leaves the space key with nothing to open.
        raycaster->SetCurrentStation(nextStation.Get());
    }
    // An empty text leaves the hint as it is.
    if (hint && !hintText.empty()) {
        hint->text = hintText;
    }
}

} // namespace ResourceCollectionDemo
