#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

    /// False, with nothing drawn, when the picture is the same as the last.
    bool Draw(const engine::DrawList& list);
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

    void BeginDrawing(engine::IVec2 size);
    void AddVertices(const Piece& piece, engine::Vec2 size);
    void DrawBatch(const Piece& first, double time);
    void UseMaterial(const Patch& patch, double time);
    const Shader& Use(std::string_view fragmentSource);

    PictureCache _Pictures;
    Target _Target;
    std::map<std::string, Shader, std::less<>> _Shaders;
    std::vector<Patch> _Shown;
    unsigned _Rehearsed = 0;

    // Kept between frames for their memory alone
    std::vector<Patch> _Patches;
    Region _Region;
    std::vector<Piece> _Pieces;
    std::vector<Vertex> _Vertices;
    std::string _MaterialSource;
};

}  // namespace host
