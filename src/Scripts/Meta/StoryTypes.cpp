#include "Scripts/GameTypes.h"
#include "Scripts/Meta/BloodHuntInfoPopup.h"

namespace Duskar::InterfaceTypes {

void AddStory(Engine::TypeRegistry& types) {
    types.Add<Telvo::Meta::BloodHuntInfoPopup>();
}

} // namespace Duskar::InterfaceTypes
