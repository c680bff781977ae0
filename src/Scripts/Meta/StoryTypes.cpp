/*
 * Adds the story popups, the info popups that go with them, the general message popup and the
 * story reel to the registry passed in. Like the other functions of this kind it only lists types,
 * and it holds no state between calls.
 */
#include "Scripts/GameTypes.h"
#include "Scripts/Meta/BloodHuntInfoPopup.h"
#include "Scripts/Meta/DayAndNightIntroPopup.h"
#include "Scripts/Meta/GameStoryCutscenePopup.h"
#include "Scripts/Meta/GameStoryTextPopup.h"
#include "Scripts/Meta/GeneralMessagePopup.h"
#include "Scripts/Meta/StoryReel.h"
#include "Scripts/Meta/WeaponsTypeAndLoreIntroPopup.h"

namespace Duskar::InterfaceTypes {

void AddStory(Engine::TypeRegistry& types) {
    types.Add<Telvo::Meta::BloodHuntInfoPopup>();
    types.Add<Telvo::Meta::GameStoryCutscenePopup>();
    types.Add<Telvo::Meta::WeaponsTypeAndLoreIntroPopup>();
    types.Add<Telvo::Meta::GameStoryTextPopup>();
    types.Add<Telvo::Meta::DayAndNightIntroPopup>();
    types.Add<Telvo::Meta::GeneralMessagePopup>();
    types.Add<Telvo::Meta::StoryReel>();
}

} // namespace Duskar::InterfaceTypes
