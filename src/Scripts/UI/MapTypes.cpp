#include "Scripts/GameTypes.h"

namespace Duskar::InterfaceTypes {

void AddMap(Engine::TypeRegistry& types) {
    (void)types;
}

} // namespace Duskar::InterfaceTypes
