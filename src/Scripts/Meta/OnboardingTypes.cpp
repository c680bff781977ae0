/*
 * Adds the onboarding presenter, the movement tutorial presenter and the four info popups of the
 * first steps to the registry that the caller passes in. It keeps no state of its own; another
 * type of this group takes one include and one line in the function.
 */
#include "Modules/MovementTutorial/MovementTutorialPresenter.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Meta/AutoDisableInfoPopup.h"
#include "Scripts/Meta/FirstNightInfoPopup.h"
#include "Scripts/Meta/FirstRelicUnlockedInfoPopup.h"
#include "Scripts/Meta/OnboardingFirstEnemyKillInfoPopup.h"
#include "Scripts/Meta/OnboardingTutorialPresenter.h"

namespace Duskar::InterfaceTypes {

void AddOnboarding(Engine::TypeRegistry& types) {
    types.Add<Project::Base::OnboardingTutorialPresenter>();
    types.Add<Telvo::Tutorial::MovementTutorialPresenter>();
    types.Add<Telvo::Meta::OnboardingFirstEnemyKillInfoPopup>();
    types.Add<Telvo::Meta::AutoDisableInfoPopup>();
    types.Add<Telvo::Meta::FirstRelicUnlockedInfoPopup>();
    types.Add<Telvo::Meta::FirstNightInfoPopup>();
}

} // namespace Duskar::InterfaceTypes
