#include "Scripts/GameTypes.h"

namespace Duskar::InterfaceTypes {

void AddOnboarding(Engine::TypeRegistry& types) {
    (void)types;
}

} // namespace Duskar::InterfaceTypes
