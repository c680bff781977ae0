#include "Desktop/DesktopApp.h"
#include "Scripts/GameTypes.h"

int main() {
    return Desktop::RunApp({
        .title = "Duskar",
        .name = "duskar",
        .version = DUSKAR_VERSION,
        .types = Duskar::GameTypes(),
        .firstScene = "Initializer",
    });
}
