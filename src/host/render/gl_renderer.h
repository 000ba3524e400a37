#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/render/quarter_turn.h"
#include "host/render/shader.h"
#include "host/render/visibility.h"

namespace host {

/// Draws pictures with OpenGL ES 2 into the current framebuffer, whose context must outlive it.
///
/// It is made for software GL, where every pixel costs: it draws nothing that is clear or covered, blends only what
/// is not opaque, and leaves alone what has not changed.
class GlRenderer {
public:
    /// Whether the framebuffer still holds the last picture when the next is drawn.
    enum class Target { Keeps, Forgets };

    GlRenderer(std::filesystem::path assetsFolder, Target target);

    /// Into a framebuffer of `target` pixels, which the picture fills once turned. False, with nothing drawn, when
    /// the picture is the same as the last and shown in the same way.
    bool Draw(const engine::DrawList& list, engine::IVec2 target, QuarterTurn turn = {});
    /// The last picture is lost: the next is drawn whole, changed or not.
    void Invalidate() { _Shown.clear(); }
    /// For a frame that has time to spare; changes no pixel. A driver compiles each way of drawing when it first meets
    /// it, which holds up that frame, so this shows it the next of them beforehand.
    void Rehearse();

private:
    struct Vertex {
        engine::Vec2 position;
        engine::Vec2 uv;
        engine::Color color;
    };

    void BeginDrawing();
    void AddVertices(const Piece& piece);
    void DrawBatch(const Piece& first, double time);
    void UseMaterial(const Patch& patch, double time);
    const Shader& Use(std::string_view fragmentSource);

    PictureCache _Pictures;
    Target _Target;
    std::map<std::string, Shader, std::less<>> _Shaders;
    std::vector<Patch> _Shown;
    // How the last picture was shown, and so how the one being drawn is
    engine::Vec2 _Size{1};
    engine::IVec2 _Framebuffer{0};
    QuarterTurn _Turn;
    unsigned _Rehearsed = 0;

    // Kept between frames for their memory alone
    std::vector<Patch> _Patches;
    Region _Region;
    std::vector<Piece> _Pieces;
    std::vector<Vertex> _Vertices;
    std::string _MaterialSource;
};

}  // namespace host
