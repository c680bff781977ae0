#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Orvane::AssetProviding::Utility {

class AssetUtilities {
public:
    /// For a scene object, its component of that class; for anything else, the object itself if it is of that class.
    static Engine::Handle<Engine::Object> CastToAsset(Engine::Handle<Engine::Object> obj,
                                                      const Engine::ObjectType& type) {
        if (const auto sceneObject = obj.As<Engine::SceneObject>()) {
            return sceneObject->GetComponent(type);
        }
        return obj && type.Includes(*obj) ? obj : nullptr;
    }

    template <class T>
    static Engine::Handle<T> CastToAsset(Engine::Handle<Engine::Object> obj) {
        return CastToAsset(obj, Engine::ObjectType::Of<T>()).template As<T>();
    }

    template <class T>
    static bool IsOfAssetType(Engine::Handle<Engine::Object> obj, Engine::Handle<T>& castedObj) {
        castedObj = CastToAsset<T>(obj);
        return static_cast<bool>(castedObj);
    }
};

} // namespace Orvane::AssetProviding::Utility
