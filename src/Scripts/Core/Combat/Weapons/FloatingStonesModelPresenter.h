#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Utils/ListBackedDictionary.h"

namespace Duskar::Core::Combat {

/// Shows the stone model that belongs to a weapon, or the default one for a weapon without a model of its own.
class FloatingStonesModelPresenter final : public Engine::Component {
public:
    struct IntToObjectDic : Telvo::Ui::Utils::ListBackedDictionary<int, Engine::Handle<Engine::SceneObject>> {
        static void DeclareFields(Engine::Fields<IntToObjectDic>& fields) {
            fields.Inherit<Telvo::Ui::Utils::ListBackedDictionary<int, Engine::Handle<Engine::SceneObject>>>();
        }
    };

    static void DeclareFields(Engine::Fields<FloatingStonesModelPresenter>& fields) {
        fields.Add("defaultModel", &FloatingStonesModelPresenter::defaultModel)
            .Add("modelToWeaponId", &FloatingStonesModelPresenter::modelToWeaponId);
    }

    /// Activates that weapon's model alone and returns it.
    Engine::Handle<Engine::SceneObject> Setup(int targetWeaponId);

private:
    Engine::Handle<Engine::SceneObject> defaultModel;
    IntToObjectDic modelToWeaponId;
};

} // namespace Duskar::Core::Combat
