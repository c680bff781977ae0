/*
 * Reports each deactivation of its object to the pool, which decides whether it is a return.
 */
#include "ResourceCollectionDemo/Utils/PoolObject.h"

#include "Engine/Scene/SceneObject.h"
#include "ResourceCollectionDemo/Utils/ObjectPooler.h"

namespace ResourceCollectionDemo {

void PoolObject::OnDisable() {
    ObjectPooler::PushBack(GetObject());
}

} // namespace ResourceCollectionDemo
