#pragma once

#include "Engine/Scene/SceneObject.h"
#include "ResourceCollectionDemo/Utils/SceneInstance.h"

#include <deque>
#include <map>

namespace ResourceCollectionDemo {

/// One kind of pooled object.
struct PoolableType {
    static void DeclareFields(Engine::Fields<PoolableType>& fields) {
        fields.Add("TypeName", &PoolableType::TypeName)
            .Add("Template", &PoolableType::Template)
            .Add("SortingTag", &PoolableType::SortingTag)
            .Add("Max", &PoolableType::Max)
            .Add("AutoExpand", &PoolableType::AutoExpand);
    }

    /// Names the group parent; the template's name when empty.
    std::string TypeName;
    Engine::Handle<Engine::SceneObject> Template;
    /// The key of the kind, and the name of each of its copies; the template's name when empty.
    std::string SortingTag;
    /// How many copies are made up front; not a limit.
    int Max = 0;
    /// A request that finds no sleeping copy gets a new one.
    bool AutoExpand = false;
};

/// Keeps ready-made copies of templates, so that short-lived things are reused rather than made and destroyed on
/// every hit. A copy is handed out by tag or by template and comes back by itself when it is deactivated. The first
/// pool survives scene loads; a second one removes itself.
///
/// A return waits a moment on the wall clock before the copy sleeps again. A copy whose return is already under way
/// is not queued a second time, and a copy that something else destroyed is never handed out.
class ObjectPooler : public Engine::Component {
public:
    static constexpr auto ReturnWait = std::chrono::milliseconds(2);

    static void DeclareFields(Engine::Fields<ObjectPooler>& fields) {
        fields.Add("UseParentTransforms", &ObjectPooler::UseParentTransforms)
            .Add("PoolableTypes", &ObjectPooler::PoolableTypes);
    }

    static ObjectPooler* Instance() { return SceneInstance<ObjectPooler>::Get(); }

    /// Active, placed and counted as handed out; null when the pool has none to give.
    static Engine::SceneObject* Pull(const std::string& tag, const Engine::Vec3& position = {},
                                     const Engine::Quat& rotation = {});
    static Engine::SceneObject* Pull(const Engine::SceneObject& prototype, const Engine::Vec3& position = {},
                                     const Engine::Quat& rotation = {});
    /// Called by `PoolObject`.
    static void PushBack(Engine::SceneObject& object);

    /// How many copies of the tag are asleep and ready to hand out.
    std::size_t SleepingCount(const std::string& tag) const;

    bool UseParentTransforms = false;
    std::vector<PoolableType> PoolableTypes;

private:
    using Copies = std::vector<Engine::Handle<Engine::SceneObject>>;

    void OnCreate() override;
    void OnDestroy() override { SceneInstance<ObjectPooler>::Forget(*this); }

    Engine::SceneObject* PullTag(const std::string& tag, const Engine::Vec3& position, const Engine::Quat& rotation);
    /// Asleep, at the back of its queue.
    Engine::SceneObject& MakeCopy(const PoolableType& kind);
    void Return(Engine::SceneObject& object);
    Engine::Task<> ReturnAfterWait(Engine::Handle<Engine::SceneObject> object, std::string tag);

    std::map<std::string, const PoolableType*, std::less<>> TagTypeLookup;
    /// Templates last for the launch, so their addresses serve as keys.
    std::map<const Engine::SceneObject*, const PoolableType*> TemplateTypeLookup;
    std::map<std::string, std::deque<Engine::Handle<Engine::SceneObject>>, std::less<>> SleepingObjects;
    std::map<std::string, Copies, std::less<>> ActiveObjects;
    std::map<std::string, Engine::Handle<Engine::Transform>, std::less<>> TypeParents;
    /// Copies between their deactivation and their place in the queue.
    Copies _returning;
};

} // namespace ResourceCollectionDemo
