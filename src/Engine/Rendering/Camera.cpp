/*
 * Turns the camera's transform and fields into a view, and projects world points through that view
 * to pixels.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Device/AppShell.h"

namespace Engine {

void Camera::DeclareFields(Fields<Camera>& fields) {
    fields.Add("fieldOfView", &Camera::fieldOfView)
        .Add("hazeStart", &Camera::hazeStart)
        .Add("farthest", &Camera::farthest);
}

View Camera::GetView() const {
    constexpr float WidestAspect = 1.25f;
    const Vec2 screen = Shell().ScreenSize();
    const float aspect = screen.x / screen.y;
    // At aspect 2, 60 degrees gives 0.577 * 1.25 = 0.72 across and 0.36 up.
    const float halfWidth = std::tan(Radians(fieldOfView) / 2) * std::min(aspect, WidestAspect);
    return {GetTransform().Position(), GetTransform().Rotation(), {halfWidth, halfWidth / aspect}, farthest};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec4 clip = GetView().WorldToClip() * Vec4(point, 1);
    // A point level with the eye has no projection; it lands mid-screen, not on a division by
    // zero.
    const Vec2 onPicture = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {(onPicture + 1.0f) / 2.0f * Shell().ScreenSize(), clip.w};
}

} // namespace Engine
