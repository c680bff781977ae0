/*
 * Builds the registry through which the demo's content finds its classes. It starts from a default
 * registry and adds the demo's components and assets in four groups. The registry is returned by
 * value, so each call builds a new one and no state is shared between callers.
 */
#include "ResourceCollectionDemo/Utils/DemoTypes.h"

#include "ResourceCollectionDemo/Items/ResourceDropItem.h"
#include "ResourceCollectionDemo/Managers/AudioLibrary.h"
#include "ResourceCollectionDemo/Managers/AudioManager.h"
#include "ResourceCollectionDemo/Managers/InventoryManager.h"
#include "ResourceCollectionDemo/Managers/VibrationManager.h"
#include "ResourceCollectionDemo/Resources/MouseClickRaycaster.h"
#include "ResourceCollectionDemo/Resources/ResourceCanvas.h"
#include "ResourceCollectionDemo/Resources/ResourceDataSO.h"
#include "ResourceCollectionDemo/Resources/ResourceNode.h"
#include "ResourceCollectionDemo/Tasks/StationHandOver.h"
#include "ResourceCollectionDemo/Tasks/TaskListSO.h"
#include "ResourceCollectionDemo/Tasks/TaskManager.h"
#include "ResourceCollectionDemo/Tasks/TaskStation.h"
#include "ResourceCollectionDemo/Ui/FaceCamera.h"
#include "ResourceCollectionDemo/Ui/FloatingText.h"
#include "ResourceCollectionDemo/Ui/TaskInteractionItem.h"
#include "ResourceCollectionDemo/Ui/TaskInteractionPanel.h"
#include "ResourceCollectionDemo/Ui/TaskRequirementItem.h"
#include "ResourceCollectionDemo/Ui/UiButtonTween.h"
#include "ResourceCollectionDemo/Ui/UiManager.h"
#include "ResourceCollectionDemo/Utils/ObjectPooler.h"
#include "ResourceCollectionDemo/Utils/PoolObject.h"

namespace ResourceCollectionDemo {

Engine::TypeRegistry DemoTypes() {
    // Just the demo's own classes are added below; the engine's are already in a registry made
    // this way. A new component or asset of the demo needs its header included above and its name
    // in one of these lists before content can name it. PoolableType has no entry of its own, as
    // it is a plain struct held in a field of ObjectPooler.
    Engine::TypeRegistry types;
    // Resources and their loot
    types.Add<ResourceDataSO, ResourceNode, ResourceCanvas, MouseClickRaycaster, ResourceDropItem>();
    // The inventory and the chain of tasks
    types.Add<InventoryManager, TaskDataSO, TaskListSO, TaskManager, TaskStation, StationHandOver>();
    // Interface
    types.Add<UiManager, TaskRequirementItem, TaskInteractionPanel, TaskInteractionItem, UiButtonTween, FloatingText,
              FaceCamera>();
    // Sound, vibration and pooling
    types.Add<AudioLibrary, AudioManager, VibrationManager, ObjectPooler, PoolObject>();
    return types;
}

} // namespace ResourceCollectionDemo
