/*
 * Hands out ready-made copies by tag or template and takes them back. Each tag has a queue of
 * sleeping copies and a list of active ones: a pull moves a copy from the front of the queue to
 * the list, and a return moves it to the back of the queue after a short wait. A copy's name is
 * its tag, and a return finds the list by that name, so a copy that is renamed while in use no
 * longer finds its way back.
 */
#include "ResourceCollectionDemo/Utils/ObjectPooler.h"

#include "Engine/Core/Time.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/Instantiate.h"
#include "ResourceCollectionDemo/Utils/PoolObject.h"

#include <algorithm>

namespace ResourceCollectionDemo {

using namespace Engine;

namespace {

bool Contains(const std::vector<Handle<SceneObject>>& copies, const SceneObject& object) {
    return std::ranges::any_of(copies, [&](const Handle<SceneObject>& copy) { return copy.Get() == &object; });
}

/// Also forgets the copies that are gone.
void Remove(std::vector<Handle<SceneObject>>& copies, const SceneObject* object) {
    std::erase_if(copies, [&](const Handle<SceneObject>& copy) { return !copy || copy.Get() == object; });
}

} // namespace

void ObjectPooler::OnCreate() {
    // The check comes before Set, so a second pool never replaces the first and leaves without
    // making any copies.
    if (ObjectPooler* current = Instance(); current != nullptr && current != this) {
        GetObject().Destroy();
        return;
    }
    SceneInstance<ObjectPooler>::Set(*this);
    GetObject().SurviveSceneLoads();
    // Taken by reference, as the lookups below keep pointers to these elements. PoolableTypes must
    // not grow or shrink afterwards, or those pointers would dangle.
    for (PoolableType& kind : PoolableTypes) {
        if (!kind.Template) {
            continue;
        }
        if (kind.SortingTag.empty()) {
            kind.SortingTag = kind.Template->Name();
        }
        if (kind.TypeName.empty()) {
            kind.TypeName = kind.Template->Name();
        }
        if (UseParentTransforms) {
            SceneObject& parent = SceneObject::Create(kind.TypeName + " Parent", &GetObject());
            TypeParents[kind.SortingTag] = parent.GetTransform();
        }
        // The first kind with a tag keeps it. If two kinds share a tag, the copies of both go into
        // one queue, but expansion makes copies of the first.
        TagTypeLookup.try_emplace(kind.SortingTag, &kind);
        TemplateTypeLookup.try_emplace(kind.Template.Get(), &kind);
        // The entry is made even when Max is 0, since PullTag takes a missing queue for an unknown
        // tag. Such a kind with AutoExpand gets its first copy on the first pull.
        SleepingObjects.try_emplace(kind.SortingTag);
        ActiveObjects.try_emplace(kind.SortingTag);
        for (int index = 0; index < kind.Max; ++index) {
            MakeCopy(kind);
        }
    }
}

SceneObject& ObjectPooler::MakeCopy(const PoolableType& kind) {
    const auto parent = TypeParents.find(kind.SortingTag);
    SceneObject& holder = parent != TypeParents.end() && parent->second ? parent->second->GetObject() : GetObject();
    SceneObject& copy = Instantiate(*kind.Template, &holder);
    copy.SetName(kind.SortingTag);
    // Made inactive before a PoolObject is added. If the template brings its own, the report it
    // sends is ignored by Return, because the copy is not in the active list.
    copy.SetActive(false);
    SleepingObjects[kind.SortingTag].emplace_back(copy);
    if (copy.GetComponent<PoolObject>() == nullptr) {
        copy.AddComponent<PoolObject>();
    }
    return copy;
}

SceneObject* ObjectPooler::Pull(const std::string& tag, const Vec3& position, const Quat& rotation) {
    ObjectPooler* pool = Instance();
    return pool != nullptr ? pool->PullTag(tag, position, rotation) : nullptr;
}

SceneObject* ObjectPooler::Pull(const SceneObject& prototype, const Vec3& position, const Quat& rotation) {
    ObjectPooler* pool = Instance();
    if (pool == nullptr) {
        return nullptr;
    }
    // Looked up by address: the template itself must be passed, as one of its copies finds
    // nothing.
    const auto kind = pool->TemplateTypeLookup.find(&prototype);
    return kind != pool->TemplateTypeLookup.end() ? pool->PullTag(kind->second->SortingTag, position, rotation)
                                                  : nullptr;
}

SceneObject* ObjectPooler::PullTag(const std::string& tag, const Vec3& position, const Quat& rotation) {
    const auto queue = SleepingObjects.find(tag);
    if (queue == SleepingObjects.end()) {
        return nullptr;
    }
    // Something else may have destroyed a sleeping copy: such a one is dropped, never handed out.
    std::erase_if(queue->second, [](const Handle<SceneObject>& copy) { return !copy || copy->IsBeingDestroyed(); });
    if (queue->second.empty()) {
        // The lookup cannot fail here, as OnCreate fills it for the same tags as the queues.
        const PoolableType& kind = *TagTypeLookup.at(tag);
        if (!kind.AutoExpand) {
            return nullptr;
        }
        MakeCopy(kind);
    }
    SceneObject& copy = *queue->second.front();
    queue->second.pop_front();
    // Placed before it is activated, so whatever runs on activation already sees the final
    // position and rotation.
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    // Listed as active before SetActive, so that a copy that is switched off during its own
    // activation is still recognised by Return.
    ActiveObjects[tag].emplace_back(copy);
    copy.SetActive(true);
    return &copy;
}

void ObjectPooler::PushBack(SceneObject& object) {
    if (ObjectPooler* pool = Instance()) {
        pool->Return(object);
    }
}

void ObjectPooler::Return(SceneObject& object) {
    const auto active = ActiveObjects.find(object.Name());
    // Refuses objects whose name is no tag, copies that are not handed out, and copies whose
    // return is already waiting.
    if (active == ActiveObjects.end() || !Contains(active->second, object) || Contains(_returning, object)) {
        return;
    }
    _returning.emplace_back(object);
    Run(ReturnAfterWait(object, object.Name()));
}

// Handle and tag are taken by value because the routine outlives the call that started it, and the
// object may be destroyed during the wait.
Task<> ObjectPooler::ReturnAfterWait(Handle<SceneObject> object, std::string tag) {
    const auto due = Time::WallNow() + ReturnWait;
    co_await Until([due] { return Time::WallNow() >= due; });
    Remove(_returning, object.Get());
    if (!object || object->IsBeingDestroyed()) {
        Remove(ActiveObjects[tag], object.Get());
        co_return;
    }
    object->SetActive(false);
    Remove(ActiveObjects[tag], object.Get());
    SleepingObjects[tag].push_back(object);
    // The user may have moved the copy under another parent. Under the pool's object, which
    // survives scene loads, it does not go away with that parent.
    object->SetParent(&GetObject());
}

std::size_t ObjectPooler::SleepingCount(const std::string& tag) const {
    // An unknown tag counts as zero and gets no entry.
    const auto queue = SleepingObjects.find(tag);
    return queue != SleepingObjects.end() ? queue->second.size() : 0;
}

} // namespace ResourceCollectionDemo
