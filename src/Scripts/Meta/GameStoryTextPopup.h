#pragma once

#include "Scripts/Meta/WeaponsTypeAndLoreIntroPopup.h"

namespace Telvo::Meta {

/// The story book: the story's illustrated pages, paged like the lore pages. Its pages are in its template.
class GameStoryTextPopup final : public WeaponsTypeAndLoreIntroPopup {
public:
    static void DeclareFields(Engine::Fields<GameStoryTextPopup>& fields) {
        fields.Inherit<WeaponsTypeAndLoreIntroPopup>();
    }
};

} // namespace Telvo::Meta
