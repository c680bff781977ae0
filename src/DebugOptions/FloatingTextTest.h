#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/FloatingTextSpawner.h"

/// A check of the floating-text effect in a test scene: twice a second it floats a text up from where it stands.
class FloatingTextTest final : public Engine::Component {
public:
    static void DeclareFields(Engine::Fields<FloatingTextTest>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::FloatingTextChannel channel;
    Engine::Handle<Engine::FloatingTextSpawner> floatingSpawner;
    Engine::Gradient textColor;

    Engine::FloatingTextChannelData _channelData;
    /// Game time gathered since the last text.
    float time = 0;
};
