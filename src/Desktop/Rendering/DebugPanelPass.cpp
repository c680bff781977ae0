/*
 * Replays the triangle lists that ImGui built for the debug panel onto the window. Draw leaves at
 * once when there is nothing to show; otherwise it uploads the font picture once, sets its state,
 * and then refills the same two buffers for each list before issuing that list's commands. Every
 * draw samples the one font texture on unit 0. The pass sets the GL state it needs on each call,
 * since other passes share the context and leave theirs behind.
 */
#include "Desktop/Rendering/DebugPanelPass.h"

#include "Desktop/DebugPanel.h"

#include <imgui.h>

#include <cstddef>
#include <utility>

namespace Desktop {
namespace {

constexpr const char* VertexShader = R"(
uniform vec4 toClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
    uv = texturePoint;
    tint = color;
})";

// ImGui's colours have straight alpha, while Gl::EnableBlending expects premultiplied ones, so the
// multiplication happens here. White at alpha 0.5 leaves as (0.5, 0.5, 0.5, 0.5).
constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
    vec4 straight = texture(picture, uv) * tint;
    result = vec4(straight.rgb * straight.a, straight.a);
})";

} // namespace

DebugPanelPass::DebugPanelPass() : _program("", VertexShader, FragmentShader, {"picture"}) {}

void DebugPanelPass::Draw(const DebugPanel& panel, Gl::Size size) {
    const ImDrawData* data = panel.DrawData();
    if (data == nullptr || data->CmdListsCount == 0) {
        return;
    }
    // The flag flips on the first draw that has lists, so the font is uploaded once and later
    // calls reuse it.
    if (!std::exchange(_hasFont, true)) {
        const DebugPanel::FontPicture font = panel.Font();
        Gl::BindTexture(0, _font);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, font.width, font.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, font.pixels);
        Gl::SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    }

    Gl::BeginScreen(size);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    Gl::EnableBlending();
    _program.Use();
    // Points from the top left to clip space, which runs up from the bottom left.
    const ImVec2 origin = data->DisplayPos;
    const ImVec2 span = data->DisplaySize;
    // With origin 0 and a span of 800 by 600, the point (0, 0) goes to (-1, 1) and (800, 600) to
    // (1, -1). The negative y scale does the flip.
    _program.Set("toClip", {2 / span.x, -2 / span.y, -1 - 2 * origin.x / span.x, 1 + 2 * origin.y / span.y});
    Gl::BindTexture(0, _font);

    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    Gl::EnableAttributes(3);
    const ImVec2 scale = data->FramebufferScale;
    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList& drawList = *data->CmdLists[list];
        Gl::Fill(GL_ARRAY_BUFFER,
                 std::as_bytes(std::span(drawList.VtxBuffer.Data, static_cast<std::size_t>(drawList.VtxBuffer.Size))),
                 GL_STREAM_DRAW);
        Gl::Fill(GL_ELEMENT_ARRAY_BUFFER,
                 std::as_bytes(std::span(drawList.IdxBuffer.Data, static_cast<std::size_t>(drawList.IdxBuffer.Size))),
                 GL_STREAM_DRAW);
        for (const ImDrawCmd& command : drawList.CmdBuffer) {
            // Commands with a user callback are passed over, and the callback is not called.
            if (command.UserCallback != nullptr || command.ElemCount == 0) {
                continue;
            }
            const ImVec4 clip = command.ClipRect;
            const auto left = static_cast<GLint>((clip.x - origin.x) * scale.x);
            const auto top = static_cast<GLint>((clip.y - origin.y) * scale.y);
            const auto right = static_cast<GLint>((clip.z - origin.x) * scale.x);
            const auto bottom = static_cast<GLint>((clip.w - origin.y) * scale.y);
            // An empty rectangle would show nothing, and glScissor rejects a negative width or
            // height.
            if (right <= left || bottom <= top) {
                continue;
            }
            // Scissor rectangles count from the bottom. In a window 600 high, a clip from 100 to
            // 150 starts at 600 - 150 = 450 and is 50 high.
            glScissor(left, size.y - bottom, right - left, bottom - top);
            // Each command's vertices start at its offset, so the indices of a long list need no base.
            const std::size_t vertexStart = command.VtxOffset * sizeof(ImDrawVert);
            Gl::PointAttribute(0, 2, sizeof(ImDrawVert), vertexStart + offsetof(ImDrawVert, pos));
            Gl::PointAttribute(1, 2, sizeof(ImDrawVert), vertexStart + offsetof(ImDrawVert, uv));
            // NOLINTNEXTLINE(performance-no-int-to-ptr): GL wants it so
            const auto* colors = reinterpret_cast<const void*>(vertexStart + offsetof(ImDrawVert, col));
            // Set by hand because PointAttribute reads floats; here four bytes are normalised, so
            // 255 arrives as 1.0.
            glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert), colors);
            // The divisor stays with the location, and MeshBatches sets it to 1 for this one.
            glVertexAttribDivisor(2, 0);
            // NOLINTNEXTLINE(performance-no-int-to-ptr): GL wants it so
            const auto* first = reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, first);
        }
    }
    // Left on, the last command's rectangle would also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Desktop
