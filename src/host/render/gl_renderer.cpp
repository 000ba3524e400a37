/*
 * Draws a list with OpenGL ES, and only where the picture has changed. `Draw` makes patches of the
 * list, compares them with those shown last and cuts what is visible in the changed region into
 * pieces. Neighbouring pieces that need the same state go into one batch, which `DrawBatch` sets
 * up from the first of them. Shaders are made when first needed and found again by their source
 * text. `Rehearse` goes through the usual kinds of patch ahead of time, one at each call.
 */
#include "host/render/gl_renderer.h"

#include <cmath>

#include <GLES2/gl2.h>

#include "engine/render/material.h"

namespace host {
namespace {

using engine::Vec2;

constexpr std::string_view ColorSource = "void main() { gl_FragColor = vColor; }";
constexpr std::string_view TextureSource = "void main() { gl_FragColor = texture2D(uTexture, vUv); }";
// Not by `vColor`: the fast path of Mesa 22's software GL would take the texture coordinates for it.
constexpr std::string_view TintedSource =
    "uniform vec4 uTint; void main() { gl_FragColor = texture2D(uTexture, vUv) * uTint; }";

// Goes before a material's source, whose own `main` becomes `Shade`, so that the tail can call it.
constexpr std::string_view MaterialHead = R"(
uniform vec2 uTextureSize;
uniform vec2 uShownSize;
uniform vec2 uTexelPixels;
uniform float uTime;
#define main Shade
)";
// The name has to be free again before the real `main`, which multiplies the material's result by
// the patch's colour.
constexpr std::string_view MaterialTail = R"(
#undef main
void main() {
    Shade();
    gl_FragColor *= vColor;
})";
constexpr double SecondsPerHour = 3600;

// A way of drawing without a material: it settles the shader, the texture's filter and whether to
// blend.
struct Manner {
    /// None for a plain colour.
    std::optional<engine::Filter> filter;
    bool tinted = false;
    bool opaque = false;
};
constexpr Manner Manners[] = {
    {},
    {engine::Filter::Bilinear},
    {.filter = engine::Filter::Bilinear, .tinted = true},
    {.filter = engine::Filter::Bilinear, .opaque = true},
    {engine::Filter::Point},
    {.filter = engine::Filter::Point, .tinted = true},
    {.filter = engine::Filter::Point, .opaque = true},
};
/// Software GL also has code of its own for a width or height that is a power of two.
constexpr engine::IVec2 TextureShapes[] = {{3, 3}, {4, 3}, {3, 4}, {4, 4}};

// White would change nothing, so it takes the shader without a tint.
std::string_view SourceFor(const Patch& patch) {
    if (patch.texture == nullptr) return ColorSource;
    return patch.color == engine::Color::White() ? TextureSource : TintedSource;
}

// A patch with corners needs a scissor box of its own, and a material its own uniforms, so neither
// shares a batch. Colour counts only with a texture, where it is a uniform for the whole batch;
// plain patches carry it in their vertices.
bool DrawAlike(const Patch& a, const Patch& b) {
    const auto isSpecial = [](const Patch& patch) { return patch.corners || patch.material != nullptr; };
    return !isSpecial(a) && !isSpecial(b) && a.texture == b.texture && a.filter == b.filter && a.opaque == b.opaque &&
           (a.texture == nullptr || a.color == b.color);
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

}  // namespace

GlRenderer::GlRenderer(std::filesystem::path assetsFolder, Target target)
    : _Pictures(std::move(assetsFolder)), _Target(target) {}

bool GlRenderer::Draw(const engine::DrawList& list, engine::IVec2 target, QuarterTurn turn) {
    // None of these need show in the patches themselves, so comparing them would not reveal the
    // change.
    if (Vec2(list.size) != _Size || target != _Framebuffer || turn != _Turn) Invalidate();
    _Size = list.size;
    _Framebuffer = target;
    _Turn = turn;
    _Pictures.BeginFrame();
    MakePatches(list, _Pictures, _Patches);
    FindChanges(_Shown, _Patches, _Region);
    // Leaves the target untouched, and the caller learns that there is nothing new to show.
    if (_Region.empty()) return false;

    // The new patches become the ones to compare with next time, and the old vector is there to be
    // filled again.
    _Shown.swap(_Patches);
    // Such a target does not keep the last picture, so one change means drawing all of it.
    if (_Target == Target::Forgets) _Region.assign(1, {{0, 0}, list.size});
    FindVisible(_Shown, _Region, _Pieces);

    BeginDrawing();
    for (auto piece = _Pieces.begin(); piece != _Pieces.end();) {
        const Piece& first = *piece;
        _Vertices.clear();
        do {
            AddVertices(*piece);
            ++piece;
        } while (piece != _Pieces.end() && DrawAlike(*first.patch, *piece->patch));
        DrawBatch(first, list.time);
    }
    return true;
}

void GlRenderer::Rehearse() {
    // Seven manners in four shapes make 28 rounds; after that, calls do nothing. At 9, the manner
    // is 9 % 7 = 2, tinted bilinear, and the shape 9 / 7 = 1, which is 4 by 3.
    if (_Rehearsed == std::size(Manners) * std::size(TextureShapes)) return;
    const Manner& manner = Manners[_Rehearsed % std::size(Manners)];
    GlTexture texture;
    texture.Upload(Bitmap(TextureShapes[_Rehearsed / std::size(Manners)]));
    ++_Rehearsed;

    // Any colour but white would do for the tinted manner, as `SourceFor` goes by that alone.
    const Patch patch{.color = manner.tinted ? engine::Color::Black() : engine::Color::White(),
                      .opaque = manner.opaque,
                      .texture = manner.filter ? &texture : nullptr,
                      .filter = manner.filter.value_or(engine::Filter::Point)};
    // An empty box gives triangles without area: the draw call is made in full, but no pixel
    // changes.
    const Piece nothing{&patch, {}};
    _Vertices.clear();
    AddVertices(nothing);
    DrawBatch(nothing, 0);
}

void GlRenderer::BeginDrawing() {
    glViewport(0, 0, _Framebuffer.x, _Framebuffer.y);
    glDisable(GL_DITHER);
    // For premultiplied colours: 0.5 at alpha 0.5 over 1 gives 0.5 + 1 * (1 - 0.5) = 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const auto attribute : {Shader::Position, Shader::Uv, Shader::Color}) glEnableVertexAttribArray(attribute);
}

void GlRenderer::AddVertices(const Piece& piece) {
    const Patch& patch = *piece.patch;
    const Vec2 min = piece.box.min;
    const Vec2 max = piece.box.max;
    // A patch's own corners span all of it, not just this piece, which is why `DrawBatch` then
    // cuts with the scissor.
    const auto corners = patch.corners.value_or(std::array{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)});
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
        const Vec2 point = corners[corner];
        // From the list's units to 0..1, then to GL's -1..1: at a width of 200, x = 50 becomes
        // 0.25 and, if the turn leaves x alone, -0.5. The texture is looked up by the point before
        // the turn.
        _Vertices.push_back(
            {_Turn.ApplyToUnit(point / _Size) * 2.0F - 1.0F, patch.toTexture.Point(point), patch.color});
    }
}

void GlRenderer::DrawBatch(const Piece& first, double time) {
    const Patch& patch = *first.patch;
    if (patch.material != nullptr) {
        UseMaterial(patch, time);
    } else {
        const std::string_view source = SourceFor(patch);
        const Shader& shader = Use(source);
        const engine::Color tint = patch.color;
        if (source == TintedSource) glUniform4f(shader.Locate("uTint"), tint.r, tint.g, tint.b, tint.a);
    }
    if (patch.texture != nullptr) patch.texture->Bind(patch.filter);
    Switch(GL_BLEND, !patch.opaque);
    Switch(GL_SCISSOR_TEST, patch.corners.has_value());
    if (patch.corners) {
        // The scissor counts in the framebuffer's pixels, so the box takes the same turn as the
        // vertices.
        const Box box = _Turn.Apply(first.box, _Size, Vec2(_Framebuffer));
        glScissor(box.min.x, box.min.y, box.Size().x, box.Size().y);
    }

    // GL gets pointers into `_Vertices` itself, so the vector must not change before
    // `glDrawArrays` has read it.
    const Vertex& vertex = _Vertices.front();
    glVertexAttribPointer(Shader::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.position);
    glVertexAttribPointer(Shader::Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.uv);
    glVertexAttribPointer(Shader::Color, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_Vertices.size()));
}

// The patch must have a texture, since its size is read unchecked.
void GlRenderer::UseMaterial(const Patch& patch, double time) {
    const engine::Material& material = *patch.material;
    _MaterialSource.clear();
    // The keywords become part of the source, so each set of them gets a shader of its own in
    // `Use`.
    for (const std::string& keyword : material.GetKeywords())
        _MaterialSource.append("#define ").append(keyword) += '\n';
    _MaterialSource.append(MaterialHead).append(material.GetFragmentSource()).append(MaterialTail);

    const Shader& shader = Use(_MaterialSource);
    const Vec2 size = patch.texture->GetSize();
    glUniform2f(shader.Locate("uTextureSize"), size.x, size.y);
    glUniform2f(shader.Locate("uShownSize"), patch.shownSize.x, patch.shownSize.y);
    glUniform2f(shader.Locate("uTexelPixels"), patch.texelPixels.x, patch.texelPixels.y);
    // A float grows coarser as time goes on, so the clock starts over each hour: 3725 seconds
    // become 125.
    glUniform1f(shader.Locate("uTime"), static_cast<float>(std::fmod(time, SecondsPerHour)));
    for (const auto& [name, value] : material.GetParameters()) glUniform1f(shader.Locate(name.c_str()), value);
}

const Shader& GlRenderer::Use(std::string_view fragmentSource) {
    auto found = _Shaders.find(fragmentSource);
    // The text is copied into a string only for a shader that is new.
    if (found == _Shaders.end()) found = _Shaders.try_emplace(std::string(fragmentSource), fragmentSource).first;
    found->second.Use();
    return found->second;
}

}  // namespace host
