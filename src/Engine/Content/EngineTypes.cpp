// The engine's own classes that content may name.

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/SoundEmitter.h"
#include "Engine/CameraRig/CameraDirector.h"
#include "Engine/CameraRig/CameraFollow.h"
#include "Engine/CameraRig/CameraNoise.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Input/InputActionSet.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/CylinderCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/PostProcessVolume.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Scenery/Ground.h"
#include "Engine/Scenery/Model.h"
#include "Engine/Scenery/Scatter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ClipRect.h"
#include "Engine/UI/FloatingTextSpawner.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/OnScreenStick.h"
#include "Engine/UI/RowLayout.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"

namespace Engine {

// Files are matched by extension, dot included, and the lookup is exact, so ".SVG" would not be
// found. Two extensions may stand for one class, as ".abc" and ".sound" do. These entries go into
// their own table without passing through Insert, so this list doesn't make Sprite or AudioClip
// known to FindAsset.
TypeRegistry::TypeRegistry()
    : _fileAssets{{".svg", &AuthoredType::Of<Sprite>()},
                  {".abc", &AuthoredType::Of<AudioClip>()},
                  {".sound", &AuthoredType::Of<AudioClip>()}} {
    // Each class lands among the components or the assets by its base class, so one call may mix
    // both, and the order and grouping of these calls don't affect a lookup. A component class
    // that is never added makes TreeBuilder fail on the content that names it.
    Add<SoundEmitter, InputActionSet>();
    Add<AnimationClip, AnimatorController, Animator>();
    Add<Camera, CameraDirector, CameraFollow, CameraNoise, CameraShot>();
    Add<Light, MeshRenderer, PostProcessVolume, Bloom, ChromaticAberration, ColorAdjustments, Vignette, WhiteBalance>();
    Add<Area, Ground, Model, Scatter>();
    Add<BoxCollider, SphereCollider, CapsuleCollider, CylinderCollider, CharacterController>();
    Add<ParticleSystem>();
    Add<LineRenderer, TrailRenderer>();
    Add<Canvas, CanvasGroup, ClipRect, RectTransform, GridLayout, RowLayout>();
    Add<Font, Image, Label, Button, ScrollView, Slider>();
    Add<OnScreenStick, FloatingTextSpawner>();
}

} // namespace Engine
