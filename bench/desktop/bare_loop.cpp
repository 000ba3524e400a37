// The least that any program must do to show a game: 60 times a second it uploads a texture of 320 x 224 and draws it
// over a window of 1280 x 720.

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include <GLES2/gl2.h>
#include <SDL_events.h>

#include "host/desktop/frame_pacer.h"
#include "host/render/gl_texture.h"
#include "host/render/gl_window.h"
#include "host/render/shader.h"

namespace {

constexpr engine::IVec2 WindowSize{1280, 720};
constexpr engine::IVec2 GameSize{320, 224};
constexpr float Corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
// The v axis is flipped against Corners: the bottom left corner (-1, -1) samples (0, 1). The first
// row uploaded sits at v = 0 and so lands at the top.
constexpr float Uvs[] = {0, 1, 1, 1, 0, 0, 1, 0};

bool AskedToQuit() {
    bool quit = false;
    // Empties the whole queue even after a quit event, since the answer is only remembered and the
    // loop runs on.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) quit = quit || event.type == SDL_QUIT;
    return quit;
}

}  // namespace

int main() {
    const host::GlWindow window(host::GlWindow::Kind::OnScreen, WindowSize);
    SDL_ShowWindow(window.Get());
    // With no wait for the display in the swap, the pacer's deadline alone sets the frame rate.
    SDL_GL_SetSwapInterval(0);
    const host::Shader shader("void main() { gl_FragColor = texture2D(uTexture, vUv); }");
    shader.Use();
    const host::GlTexture texture;
    // Reserves the storage once; the loop then replaces the pixels without allocating the texture
    // anew.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, GameSize.x, GameSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    for (const auto& [attribute, values] : {std::pair(host::Shader::Position, Corners), {host::Shader::Uv, Uvs}}) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, 0, values);
    }

    std::vector<std::uint8_t> pixels(4UL * GameSize.x * GameSize.y);
    host::FramePacer pacer;
    // The shade wraps from 255 to 0, so each frame uploads a different picture from the last.
    for (std::uint8_t shade = 0; !AskedToQuit(); ++shade) {
        std::fill(pixels.begin(), pixels.end(), shade);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GameSize.x, GameSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window.Get());
        std::this_thread::sleep_until(pacer.NextDeadline(host::FramePacer::Clock::now()));
    }
}
