/*
 * Adds up frame time and, each time it passes half a second, asks the spawner for one text,
 * reusing the channel data built at the start.
 */
#include "DebugOptions/FloatingTextTest.h"

#include "Engine/Core/Time.h"

void FloatingTextTest::DeclareFields(Engine::Fields<FloatingTextTest>& fields) {
    fields.Add("channel", &FloatingTextTest::channel)
        .Add("floatingSpawner", &FloatingTextTest::floatingSpawner)
        .Add("textColor", &FloatingTextTest::textColor);
}

void FloatingTextTest::OnStart() {
    _channelData = {.channel = channel, .index = 0};
}

void FloatingTextTest::OnUpdate() {
    time += Engine::Time::Delta();
    if (time <= 0.5f) {
        return;
    }
    // Drops the overshoot rather than carrying it over: with frames of 0.2 s a text comes every
    // 0.6 s. An unset spawner also waits out a full interval before it is looked at again.
    time = 0;
    if (!floatingSpawner) {
        return;
    }
    floatingSpawner->Show({.text = "hellow",
                           .position = GetTransform().Position(),
                           .direction = {0, 1, 0},
                           .intensity = 1,
                           .lifetime = 1,
                           .forceLifetime = false,
                           .color = std::nullopt,
                           .gradient = textColor,
                           .channel = _channelData});
}
