#pragma once

#include "Engine/Core/Event.h"

namespace Duskar::Core::Combat {

/// Whatever takes hits: the hero's stats, the hero as the world sees it, and every enemy.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    /// Subscribing adds a handler; ending the subscription removes it.
    virtual Engine::Event<>& OnDied() = 0;
    virtual float Hp() const = 0;
    virtual float MaxHp() const = 0;
    virtual bool IsAlive() const = 0;
    virtual void TakeDamage(float value) = 0;
    virtual void HealUp(float value) = 0;

protected:
    IDamageable() = default;
    IDamageable(const IDamageable&) = default;
    IDamageable& operator=(const IDamageable&) = default;
};

} // namespace Duskar::Core::Combat
