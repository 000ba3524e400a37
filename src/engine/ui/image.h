#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A tinted sprite, or without one a plain colour. It is stretched over its rectangle unless told otherwise.
class Image : public Graphic {
public:
    explicit Image(Color color = {}) { SetColor(color); }
    explicit Image(Sprite sprite, Color color = {}) : _Sprite(std::move(sprite)) { SetColor(color); }

    void SetSprite(Sprite sprite) { _Sprite = std::move(sprite); }
    const Sprite& GetSprite() const { return _Sprite; }

    /// Keeps the sprite's shape and shows all of it, centred.
    Image& Contain();
    /// Keeps the sprite's shape and fills the rectangle; `focus` is the point of the sprite that is cropped last.
    Image& Cover(Vec2 focus = anchor::Center);
    /// Stretches only the middle. `border` is in the sprite's pixels.
    Image& Slice(const Edges& border, float unitsPerPixel = 1);
    /// Stretches only the middle, and only across: the two ends, in the sprite's pixels, keep their shape at any
    /// height.
    Image& SliceAcross(float left, float right);

protected:
    void AddQuads(DrawList& list, Quad quad) override;

private:
    enum class Mode { Stretch, Contain, Cover, Slice, SliceAcross };

    void AddSlices(DrawList& list, Quad quad, float unitsPerPixel) const;

    Sprite _Sprite;
    Mode _Mode = Mode::Stretch;
    Vec2 _Focus = anchor::Center;
    Edges _Border;
    float _UnitsPerPixel = 1;
};

/// Shows a texture that the application fills, through a material if it has one. Without a texture, a plain colour.
class RawImage : public Graphic {
public:
    void SetTexture(std::shared_ptr<const Texture> texture) { _Texture = std::move(texture); }
    const std::shared_ptr<const Texture>& GetTexture() const { return _Texture; }
    /// The part shown, in fractions from the texture's lower left.
    void SetUvRect(const Rect& uv) { _Uv = uv; }
    void SetMaterial(std::shared_ptr<Material> material) { _Material = std::move(material); }
    Material* GetMaterial() const { return _Material.get(); }

protected:
    void AddQuads(DrawList& list, Quad quad) override;

private:
    std::shared_ptr<const Texture> _Texture;
    Rect _Uv{{0, 0}, {1, 1}};
    std::shared_ptr<Material> _Material;
};

/// Makes the node's rectangle catch pointers without drawing anything.
Image& AddHitArea(Node& node);

}  // namespace engine
