#pragma once

#include "Engine/Scene/Component.h"

namespace ResourceCollectionDemo {

/// On every pooled copy: deactivating the copy hands it back to the pool.
class PoolObject : public Engine::Component {
private:
    void OnDisable() override;
};

} // namespace ResourceCollectionDemo
