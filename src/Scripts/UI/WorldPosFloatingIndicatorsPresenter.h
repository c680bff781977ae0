#pragma once

#include "Engine/Core/ObjectPool.h"
#include "Engine/Routines/Task.h"
#include "Scripts/UI/WorldPosFloatingIndicator.h"

#include <optional>

namespace Duskar::Configs {
class StatsIconsContainer;
}

namespace Duskar::UI {

/// The damage number of each of the hero's hits, where it landed in the world, with its damage type's icon. Each
/// rises, holds and fades in about two seconds, and returns to a pool below this object. It must not lie within a
/// screen canvas, since its numbers stand on canvases of their own in the world.
class WorldPosFloatingIndicatorsPresenter final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<WorldPosFloatingIndicatorsPresenter>& fields);

private:
    void OnStart() override;
    void SetupOne(const Engine::Vec3& pos, const std::string& txt, Engine::Handle<Engine::Sprite> sp);
    Engine::Task<> ShowOne(Engine::Vec3 pos, std::string txt, Engine::Handle<Engine::Sprite> sp);

    Engine::Handle<WorldPosFloatingIndicator> templateIndicator;

    std::optional<Engine::ObjectPool<HudFloatingIndicator>> _pooledIndicators;
    /// Shows no icon when the configuration has no icon table.
    template <class... Key>
    Engine::Handle<Engine::Sprite> IconOf(const Key&... key) const;

    Engine::Handle<Configs::StatsIconsContainer> _statsIconsContainer;
};

} // namespace Duskar::UI
