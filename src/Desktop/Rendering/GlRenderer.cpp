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
    Gl::Target interface;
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
    _passes->uiPicture.Capture();
    // Software GL draws each picture on its own threads once it is handed over, and waits for it only where a later
    // one reads it. So the interface is drawn into a layer of its own while the shadows are finished, and the world
    // while the interface is.
    _passes->world.DrawShadows(_passes->worldPicture);
    _passes->ui.DrawLayer(_passes->uiPicture, _passes->interface, size);
    const Gl::Target& world = _passes->world.Draw(_passes->worldPicture, size);
    glFlush();
    _passes->post.Draw(world, _passes->interface, _passes->worldPicture.post, size);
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
        _passes->ui.WarmUp(size, _passes->interface);
        _passes->post.Draw(_passes->world.WarmUp(size), _passes->interface, {}, size);
    }
    glFinish();
}

} // namespace Desktop
