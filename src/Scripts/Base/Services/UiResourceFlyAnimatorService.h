#pragma once

#include "Scripts/Base/Services.h"
#include "Scripts/Utils/ResourceFlyConfig.h"

namespace Telvo::Ui::Utils {

/// Flies icons from one point of the interface to another.
class UiResourceFlyAnimatorService : public Engine::Component, public Service {
public:
    /// Gets the icon's index.
    using OnItemArrived = std::function<void(int)>;

    static void DeclareFields(Engine::Fields<UiResourceFlyAnimatorService>& fields);

    /// `onComplete` runs after the last icon has arrived. With a count of 0 or less nothing happens at all.
    void Play(const ResourceFlyConfig& config, const Engine::Vec3& from, const Engine::Vec3& to, int count,
              const OnItemArrived& onItemArrived = {}, const std::function<void()>& onComplete = {});
    void Play(const ResourceFlyConfig& config, const Engine::Transform& from, const Engine::Transform& to, int count,
              const OnItemArrived& onItemArrived = {}, const std::function<void()>& onComplete = {}) {
        Play(config, from.Position(), to.Position(), count, onItemArrived, onComplete);
    }

private:
    Engine::Handle<Engine::Transform> uiRoot;
};

} // namespace Telvo::Ui::Utils
