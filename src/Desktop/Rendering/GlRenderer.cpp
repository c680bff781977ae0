#include "Desktop/Rendering/GlRenderer.h"

#include "Desktop/Rendering/DebugPanelPass.h"
#include "Desktop/Rendering/PostPass.h"
#include "Desktop/Rendering/UiPass.h"
#include "Desktop/Rendering/WorldPass.h"
#include "Engine/Device/AppShell.h"
#include "Engine/Rendering/Camera.h"

#include <malloc.h>

namespace Desktop {

struct GlRenderer::Passes {
    void DrawInterface(Gl::Size size) {
        uiPicture.Capture();
        ui.Draw(uiPicture, size);
    }

    TextureCache textures;
    WorldPass world{textures};
    PostPass post;
    UiPass ui{textures};
    DebugPanelPass debugPanel;
    Engine::WorldPicture worldPicture;
    Engine::UiPicture uiPicture;
};

GlRenderer::GlRenderer() : _passes(std::make_unique<Passes>()) {
    // Software GL frees and takes back megabytes in every frame. Handing them to the system each time costs more than
    // the drawing.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw() {
    const auto camera = Engine::Camera::Main();
    if (!camera) {
        return DrawInterfaceAlone();
    }
    const Gl::Size size(Engine::Shell().ScreenSize());
    _passes->worldPicture.Capture(*camera);
    const Gl::Target& world = _passes->world.Draw(_passes->worldPicture, size);
    // Software GL draws the world on its own threads from here, and the interface is taken in the meantime.
    glFlush();
    _passes->uiPicture.Capture();
    _passes->post.Draw(world, _passes->worldPicture.post, size);
    _passes->ui.Draw(_passes->uiPicture, size);
}

void GlRenderer::DrawInterfaceAlone() {
    const Gl::Size size(Engine::Shell().ScreenSize());
    Gl::BeginScreen(size);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    _passes->DrawInterface(size);
}

void GlRenderer::DrawDebugPanel(const DebugPanel& panel) {
    _passes->debugPanel.Draw(panel, Gl::Size(Engine::Shell().ScreenSize()));
}

void GlRenderer::WarmUp() {
    const Gl::Size size(Engine::Shell().ScreenSize());
    // Twice, since what one picture leaves bound is part of the state that the next one meets.
    for (int round = 0; round < 2; ++round) {
        _passes->post.Draw(_passes->world.WarmUp(size), {}, size);
        _passes->ui.WarmUp(size);
    }
    glFinish();
}

} // namespace Desktop
