/*
 * Runs the minimap: fog over locked sections, an icon per enemy, and a view that follows the hero.
 * Setup loads the saved locks, makes the icons and subscribes to enemy and scene events; from then
 * on events open sections and toggle icons, while OnLateUpdate moves the map. WorldToMapPosition
 * places both icons and hero, so they share one scale and offset. The magnify and minify handlers
 * switch between following and free dragging.
 */
#include "Scripts/UI/MiniMapPresenter.h"

#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/UiTween.h"
#include "Scripts/Base/GeneralEventBus.h"
#include "Scripts/Base/PersistentDataPort/IPersistentDataService.h"
#include "Scripts/Core/Combat/Systems/EnemiesStateManagerService.h"
#include "Scripts/Core/Map/SceneStreamingManagerService.h"
#include "Scripts/Core/PlayerCharacter/CharacterMovementController.h"
#include "Scripts/Models/ColorPalletUtils.h"
#include "Scripts/Models/ConfigurationsMaster.h"
#include "Scripts/Models/StatsIconsContainer.h"
#include "Scripts/Models/WeaponsConfigsMaster.h"

#include <algorithm>

namespace Duskar::UI {

using Core::Combat::EnemiesStateManagerService;
using Telvo::Modules::PersistentData::IPersistentDataService;
using Telvo::Project::Base::GeneralEventBus;

// The part of a section that is saved: which scene, and whether it is locked. The fog image
// belongs to the scene and is added in SceneMapData.
void MiniMapPresenter::PersistedSceneMapData::DeclareFields(Engine::Fields<PersistedSceneMapData>& fields) {
    fields.Add("sceneName", &PersistedSceneMapData::sceneName).Add("isLocked", &PersistedSceneMapData::isLocked);
}

void MiniMapPresenter::SceneMapData::DeclareFields(Engine::Fields<SceneMapData>& fields) {
    // Takes over the two saved fields from the base, so they keep the same names in both types.
    fields.Inherit<PersistedSceneMapData>().Add("lockImage", &SceneMapData::lockImage);
}

void MiniMapPresenter::PersistentData::DeclareFields(Engine::Fields<PersistentData>& fields) {
    fields.Add("mapData", &PersistentData::mapData);
}

void MiniMapPresenter::DeclareFields(Engine::Fields<MiniMapPresenter>& fields) {
    fields.Add("playerIndicator", &MiniMapPresenter::playerIndicator)
        .Add("movableMapRoot", &MiniMapPresenter::movableMapRoot)
        .Add("normalEnemyPresenter", &MiniMapPresenter::normalEnemyPresenter)
        .Add("weaponHolderEnemyPresenter", &MiniMapPresenter::weaponHolderEnemyPresenter)
        .Add("bossEnemyPresenter", &MiniMapPresenter::bossEnemyPresenter)
        .Add("iconsParent", &MiniMapPresenter::iconsParent)
        .Add("pixelsPerMeter", &MiniMapPresenter::pixelsPerMeter)
        .Add("worldMapOffset", &MiniMapPresenter::worldMapOffset)
        .Add("mapsData", &MiniMapPresenter::mapsData)
        .Add("parentRect", &MiniMapPresenter::parentRect)
        .Add("magnifyBtn", &MiniMapPresenter::magnifyBtn)
        .Add("minifyBtn", &MiniMapPresenter::minifyBtn)
        .Add("minifiedPos", &MiniMapPresenter::minifiedPos)
        .Add("minifiedSizeDelta", &MiniMapPresenter::minifiedSizeDelta)
        .Add("magnifiedPos", &MiniMapPresenter::magnifiedPos)
        .Add("magnifiedSizeDelta", &MiniMapPresenter::magnifiedSizeDelta)
        .Add("scrollRect", &MiniMapPresenter::scrollRect)
        .Add("mapViewPort", &MiniMapPresenter::mapViewPort)
        .Add("weaknessIcon", &MiniMapPresenter::weaknessIcon)
        .Add("armorIcons", &MiniMapPresenter::armorIcons)
        .Operation("OnMagnifyButtonClicked", &MiniMapPresenter::OnMagnifyButtonClicked)
        .Operation("OnMinifyButtonClicked", &MiniMapPresenter::OnMinifyButtonClicked);
}

// Must run before the map follows anything. A second call returns at once, as it would otherwise
// subscribe again and make a second set of icons.
void MiniMapPresenter::Setup() {
    if (_initialized) {
        return;
    }
    // Without a saved record the map starts from an empty one, to which UnlockMapSection adds
    // entries.
    _persistentData =
        ServiceLocator::Find<IPersistentDataService>().TryLoad<PersistentData>(PKey).value_or(PersistentData());
    for (const PersistedSceneMapData& entry : _persistentData.mapData) {
        SetFogOfWarActiveness(entry.sceneName, entry.isLocked);
    }
    // The first scene is open in every game, whatever the record says. It comes after the loop so
    // that its fade replaces the one begun there.
    UnlockMapSection(SceneName::Scene_1);

    _characterMovementController = Engine::FindComponent<Telvo::Gameplay::CharacterMovementController>();
    _initialized = true;

    auto& registry = ServiceLocator::Find<EnemiesStateManagerService>();
    // Death hides an icon and does not destroy it, so a respawn of the same spawner can show it
    // again.
    registry.EnemyDiedEvt.Subscribe(*this, [this](int spawnerId) { SetIconActive(spawnerId, false); });
    registry.EnemySpawnedEvt.Subscribe(*this, [this](int spawnerId) { SetIconActive(spawnerId, true); });
    MakeIcons();
    // The three templates are objects of the map themselves and would show as icons without an
    // enemy, so they are hidden once the copies are made.
    normalEnemyPresenter->GetObject().SetActive(false);
    weaponHolderEnemyPresenter->GetObject().SetActive(false);
    bossEnemyPresenter->GetObject().SetActive(false);

    ServiceLocator::Find<Core::World::SceneStreamingManagerService>().SceneLoaded.Subscribe(
        *this, [this](SceneName sceneName) { UnlockMapSection(sceneName); });
}

// Marks a scene as open, announces it, saves and lifts its fog. It also runs for a scene that is
// already open, so AreaUnlocked is fired at each load of a scene and not just the first.
void MiniMapPresenter::UnlockMapSection(SceneName sceneName) {
    // An existing entry is changed in place and a new one is added only when none is found, so a
    // scene gets no second entry here.
    const auto entry = std::ranges::find(_persistentData.mapData, sceneName, &PersistedSceneMapData::sceneName);
    if (entry != _persistentData.mapData.end()) {
        entry->isLocked = false;
    } else {
        _persistentData.mapData.push_back({.sceneName = sceneName, .isLocked = false});
    }
    GeneralEventBus::Fire(GeneralEventBus::EventId::AreaUnlocked, sceneName);
    Save();
    SetFogOfWarActiveness(sceneName, false);
}

void MiniMapPresenter::SetFogOfWarActiveness(SceneName sceneName, bool isActive) {
    const SceneMapData* section = SectionOf(sceneName);
    // A scene may have no section on the map, or a section without a fog image; its lock is still
    // recorded, but there is nothing to fade.
    if (section == nullptr || !section->lockImage) {
        return;
    }
    // Ends any fade still running on this image. Otherwise one towards 1 and one towards 0 could
    // both write its alpha.
    Engine::Tween::KillAllOf(*section->lockImage);
    Engine::UiTween::Fade(section->lockImage, isActive ? 1.0f : 0.0f, FogFadeSeconds);
}

// An empty icon hides the place altogether.
void MiniMapPresenter::SetWeaknessIcon(Sprite icon) {
    weaknessIcon->GetObject().SetActive(static_cast<bool>(icon));
    weaknessIcon->sprite = icon;
}

void MiniMapPresenter::SetArmorIcons(const std::vector<Sprite>& enemyArmors) {
    // All places are hidden first, so that armours of the former enemy do not linger when the new
    // one has fewer.
    for (const auto& place : armorIcons) {
        place->GetObject().SetActive(false);
    }
    // Stops at the shorter list: five armours in three places show the first three, and one armour
    // leaves two places hidden.
    for (std::size_t i = 0; i < std::min(enemyArmors.size(), armorIcons.size()); ++i) {
        armorIcons[i]->GetObject().SetActive(true);
        armorIcons[i]->sprite = enemyArmors[i];
    }
}

void MiniMapPresenter::OnMagnifyButtonClicked() {
    _isMagnified = true;
    // Blocks minifying until AllowClickLater has run, so a click just after magnifying does
    // nothing.
    _canClick = false;
    scrollRect->SetEnabled(true);
    magnifyBtn->SetActive(false);
    minifyBtn->SetActive(true);
    Engine::Tween::Scale(Engine::Handle(mapViewPort->GetTransform()), 1.5f, ZoomSeconds);
    Engine::UiTween::AnchoredPosition(parentRect, magnifiedPos, ZoomSeconds);
    Engine::UiTween::SizeDelta(parentRect, magnifiedSizeDelta, ZoomSeconds);
    Run(AllowClickLater());
}

// Undoes each step of OnMagnifyButtonClicked. Following resumes with the next OnLateUpdate, as
// _isMagnified is cleared at once and not at the end of the tweens.
void MiniMapPresenter::OnMinifyButtonClicked() {
    if (!_canClick) {
        return;
    }
    _isMagnified = false;
    scrollRect->SetEnabled(false);
    minifyBtn->SetActive(false);
    magnifyBtn->SetActive(true);
    Engine::Tween::Scale(Engine::Handle(mapViewPort->GetTransform()), 1.0f, ZoomSeconds);
    Engine::UiTween::AnchoredPosition(parentRect, minifiedPos, ZoomSeconds);
    Engine::UiTween::SizeDelta(parentRect, minifiedSizeDelta, ZoomSeconds);
    // The viewport may have been moved while magnified, so it is brought back to its anchor as
    // well.
    Engine::UiTween::AnchoredPosition(mapViewPort, {0, 0}, ZoomSeconds);
}

// Drops the height: world x becomes map x and world z becomes map y, which is why the offset's y
// is added to z. With an offset of (100, -50) and 2 pixels per metre, (10, 5, 30) lands at (220,
// -40).
Engine::Vec2 MiniMapPresenter::WorldToMapPosition(const Engine::Vec3& worldPos) const {
    return {(worldPos.x + worldMapOffset.x) * pixelsPerMeter, (worldPos.z + worldMapOffset.y) * pixelsPerMeter};
}

// Gives an empty handle for a spawner without an icon, and leaves the table as it was, which
// operator[] would not.
Engine::Handle<Engine::Transform> MiniMapPresenter::IconOf(int spawnerId) const {
    const auto found = _enemyIdToIndicator.find(spawnerId);
    return found != _enemyIdToIndicator.end() ? found->second : Engine::Handle<Engine::Transform>();
}

void MiniMapPresenter::OnLateUpdate() {
    // While magnified the map is the player's to drag about, so neither it nor the marker follows the hero.
    if (!_initialized || _isMagnified || !_characterMovementController) {
        return;
    }
    const Engine::Handle<Engine::Transform>& body = _characterMovementController->ActiveAvatar();
    // There may be no active avatar at the moment; the map then stays where it was.
    if (!body) {
        return;
    }
    const Engine::Vec2 point = WorldToMapPosition(body->Position());
    // The map moves against the hero, so that the hero's point stays at the centre: a hero at
    // (220, -40) puts the root at (-220, 40).
    movableMapRoot->SetLocalPosition({-point.x, -point.y, 0});
    const float heading = Engine::ToEuler(body->Rotation()).y;
    // The turn about the world's vertical axis becomes one about the screen's depth axis with the
    // opposite sign, so a heading of 90 degrees turns the marker by -90.
    playerIndicator->SetRotation(Engine::FromEuler({0, 0, -heading}));
}

Engine::Task<> MiniMapPresenter::AllowClickLater() {
    co_await Engine::Milliseconds(MinifyLockMilliseconds);
    _canClick = true;
}

// Points into mapsData, so the result holds only while that list is not changed. Null means that
// the scene has no section.
const MiniMapPresenter::SceneMapData* MiniMapPresenter::SectionOf(SceneName sceneName) const {
    const auto section = std::ranges::find(mapsData, sceneName, &SceneMapData::sceneName);
    return section != mapsData.end() ? &*section : nullptr;
}

// Makes icons for the spawners known at this moment. One that is registered later has no icon, and
// its events pass through SetIconActive without effect.
void MiniMapPresenter::MakeIcons() {
    for (const auto& [spawnerId, state] : ServiceLocator::Find<EnemiesStateManagerService>().EnemyStates()) {
        Engine::Transform* icon = MakeIcon(state);
        // No icon could be made, so the spawner is left out of the table.
        if (icon == nullptr) {
            continue;
        }
        const Engine::Vec2 point = WorldToMapPosition(state.pos);
        icon->SetLocalPosition({point.x, point.y, 0});
        _enemyIdToIndicator[spawnerId] = Engine::Handle(*icon);
        // Enemies that are already dead get an icon too, hidden until EnemySpawnedEvt shows it.
        icon->GetObject().SetActive(state.isAlive);
    }
}

// The boss test comes first, so a boss that also holds a weapon keeps the boss icon. Ids of 0 or
// less mean no weapon and give the normal icon.
Engine::Transform* MiniMapPresenter::MakeIcon(const Core::Combat::EnemyState& state) {
    Engine::SceneObject& parent = iconsParent->GetObject();
    if (state.isBoss) {
        return &Engine::Instantiate(*bossEnemyPresenter, &parent);
    }
    if (state.weaponId <= 0) {
        return &Engine::Instantiate(*normalEnemyPresenter, &parent);
    }
    const auto& configs = ServiceLocator::Find<Telvo::Models::ConfigurationsMaster>();
    const Engine::Handle<Configs::WeaponConfig> weapon = configs.weaponsConfigs->TryGetConfig(state.weaponId);
    // TryGetConfig has already logged the unknown id, so the enemy simply goes without an icon.
    if (!weapon) {
        return nullptr;
    }
    Engine::Image& icon = Engine::Instantiate(*weaponHolderEnemyPresenter, &parent);
    icon.color = Telvo::Configs::ColorPalletUtils::GetColor(weapon->rarity);
    const auto children = icon.GetObject().Children();
    // The symbol is the image on the template's first child. Without a child or an image there,
    // the icon shows the rarity by its colour alone.
    Engine::Image* symbol = children.empty() ? nullptr : children.front()->GetComponent<Engine::Image>();
    const Configs::StatsIconsContainer& icons = *configs.statsIconsContainer;
    if (symbol != nullptr) {
        switch (weapon->damageType) {
        case Configs::DamageType::Blood:
            symbol->sprite = icons.bloodGeneralIcon;
            break;
        case Configs::DamageType::Wild:
            symbol->sprite = icons.wildGeneralIcon;
            break;
        case Configs::DamageType::Astral:
            symbol->sprite = icons.astralGeneralIcon;
            break;
        // A type without a general icon keeps the sprite that the template came with.
        default:
            break;
        }
    }
    return &icon.GetTransform();
}

void MiniMapPresenter::SetIconActive(int spawnerId, bool isActive) {
    const Engine::Handle<Engine::Transform> icon = IconOf(spawnerId);
    if (icon) {
        icon->GetObject().SetActive(isActive);
    }
}

// Writes the whole record under the key that Setup loads from, so the entries must be up to date
// before the call.
void MiniMapPresenter::Save() const {
    ServiceLocator::Find<IPersistentDataService>().Save(PKey, _persistentData);
}

} // namespace Duskar::UI
