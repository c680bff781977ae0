#include "Scripts/Core/Combat/NightTimeNormalEnemySpawner.h"

#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Core/LightManagement/DayNightCycleService.h"

namespace Duskar::Core::Combat {

using Telvo::Gameplay::DayNightCycleService;

void NightTimeNormalEnemySpawner::OnStartInternal() {
    DayNightCycleService::IsDay().Subscribe(*this, [this](bool isDay) { OnDayValueChanged(isDay); });
}

void NightTimeNormalEnemySpawner::OnDayValueChanged(bool isDay) {
    if (isDay) {
        entityToSpawn->GetObject().SetActive(false);
    } else if (EnemiesStateManager->IsAlive(id)) {
        // A kill tonight keeps it dead: the registry revives it at the next nightfall, ahead of this handler.
        SpawnEnemy();
    }
}

void NightTimeNormalEnemySpawner::OnEnemyDiedInternal() {
    EnemiesStateManager->NightCrawlerEnemyDied(id);
}

bool NightTimeNormalEnemySpawner::SpawnConditionsSatisfied() {
    return DayNightCycleService::IsDay().Value();
}

} // namespace Duskar::Core::Combat
