#pragma once

#include "Engine/Routines/Task.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"
#include "Scripts/Base/SceneManagement/SceneName.h"

#include <map>

namespace Duskar::Core::Combat {
struct EnemyState;
}

namespace Telvo::Gameplay {
class CharacterMovementController;
}

namespace Duskar::UI {

/// The map panel of the HUD. The map moves under a fixed marker that turns with the hero; each area lies under fog
/// until the hero first enters it; every spawner of the world has an icon that shows while its enemy lives. A button
/// magnifies the map into a larger view that the player drags, another shrinks it back. Below it stand the weakness
/// and armor icons of the area the hero is in, which the area's entrance hands over.
///
/// Every scene context calls `Setup`; only the first call acts, and from then on it lasts for the launch. Entering an
/// area unlocks it (and fires AreaUnlocked, also for an area unlocked long ago); the unlocked areas are kept in the
/// record "MiniMapPresenter", in the order they were first entered.
class MiniMapPresenter : public Engine::Component {
public:
    using SceneName = ::Project::Base::SceneName;
    using Sprite = Engine::Handle<Engine::Sprite>;

    /// One entry of the record.
    struct PersistedSceneMapData {
        static void DeclareFields(Engine::Fields<PersistedSceneMapData>& fields);

        SceneName sceneName = SceneName::Undefined;
        bool isLocked = true;
    };

    /// One area of the map as authored: only `sceneName` and the fog over it are read.
    struct SceneMapData : PersistedSceneMapData {
        static void DeclareFields(Engine::Fields<SceneMapData>& fields);

        Engine::Handle<Engine::Image> lockImage;
    };

    struct PersistentData {
        static void DeclareFields(Engine::Fields<PersistentData>& fields);

        /// In the order of first entry; only ever unlocked ones.
        std::vector<PersistedSceneMapData> mapData;
    };

    static constexpr const char* PKey = "MiniMapPresenter";
    /// Fog fades over this long.
    static constexpr float FogFadeSeconds = 0.5f;
    static constexpr float ZoomSeconds = 0.5f;
    /// Minifying is ignored for this long after each magnifying, so that a double tap doesn't undo it.
    static constexpr int MinifyLockMilliseconds = 600;

    static void DeclareFields(Engine::Fields<MiniMapPresenter>& fields);

    /// Acts on the first call only.
    void Setup();
    /// Clears the area's fog for good, records it, fires AreaUnlocked and saves, also when it was unlocked before.
    /// An area with no section of the map is recorded all the same.
    void UnlockMapSection(SceneName sceneName);
    /// Fades the area's fog in or out; nothing for an area with no section or no fog.
    void SetFogOfWarActiveness(SceneName sceneName, bool isActive);
    /// Without a picture the place is hidden, rather than drawn as a plain square.
    void SetWeaknessIcon(Sprite icon);
    void SetArmorIcons(const std::vector<Sprite>& enemyArmors);

    void OnMagnifyButtonClicked();
    void OnMinifyButtonClicked();

    /// World X and Z to a point of the moving map; the height plays no part.
    Engine::Vec2 WorldToMapPosition(const Engine::Vec3& worldPos) const;

    bool IsInitialized() const { return _initialized; }
    bool IsMagnified() const { return _isMagnified; }
    /// The spawner's icon on the map; null for a spawner that has none.
    Engine::Handle<Engine::Transform> IconOf(int spawnerId) const;

private:
    void OnLateUpdate() override;
    Engine::Task<> AllowClickLater();
    const SceneMapData* SectionOf(SceneName sceneName) const;
    void MakeIcons();
    Engine::Transform* MakeIcon(const Core::Combat::EnemyState& state);
    void SetIconActive(int spawnerId, bool isActive);
    void Save() const;

    Engine::Handle<Engine::Transform> playerIndicator;
    Engine::Handle<Engine::Transform> movableMapRoot;
    Engine::Handle<Engine::Transform> normalEnemyPresenter;
    /// Its first child shows the damage type of the weapon.
    Engine::Handle<Engine::Image> weaponHolderEnemyPresenter;
    Engine::Handle<Engine::Transform> bossEnemyPresenter;
    Engine::Handle<Engine::Transform> iconsParent;
    float pixelsPerMeter = 0.1f;
    Engine::Vec2 worldMapOffset{200, 200};
    std::vector<SceneMapData> mapsData;
    Engine::Handle<Engine::RectTransform> parentRect;
    Engine::Handle<Engine::SceneObject> magnifyBtn;
    Engine::Handle<Engine::SceneObject> minifyBtn;
    Engine::Vec2 minifiedPos;
    Engine::Vec2 minifiedSizeDelta;
    Engine::Vec2 magnifiedPos;
    Engine::Vec2 magnifiedSizeDelta;
    Engine::Handle<Engine::ScrollView> scrollRect;
    Engine::Handle<Engine::RectTransform> mapViewPort;
    Engine::Handle<Engine::Image> weaknessIcon;
    std::vector<Engine::Handle<Engine::Image>> armorIcons;

    PersistentData _persistentData;
    std::map<int, Engine::Handle<Engine::Transform>> _enemyIdToIndicator;
    Engine::Handle<Telvo::Gameplay::CharacterMovementController> _characterMovementController;
    bool _initialized = false;
    bool _isMagnified = false;
    bool _canClick = false;
};

} // namespace Duskar::UI
