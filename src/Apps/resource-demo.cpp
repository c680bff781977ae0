/*
 * Runs the demo through the same `RunApp` as the game, with its own types, first scene and content
 * root.
 */
#include "Desktop/DesktopApp.h"
#include "ResourceCollectionDemo/Utils/DemoTypes.h"

int main() {
    return Desktop::RunApp({
        .title = "Duskar Resource Demo",
        .name = "resource-demo",
        .version = DUSKAR_VERSION,
        .types = ResourceCollectionDemo::DemoTypes(),
        .firstScene = "ResourceDemo",
        .contentRoot = "demo-content",
    });
}
