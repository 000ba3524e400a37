#pragma once

#include <filesystem>

#include "engine/host/text_shaper.h"
#include "host/render/bitmap.h"

namespace host {

/// What `PangoShaper` makes: shaped text that can be turned into pixels at any scale.
class PaintableText : public engine::ShapedText, public std::enable_shared_from_this<PaintableText> {
public:
    /// A text is painted in two layers, so that a change of the label's colour needs no new pixels.
    enum class Layer {
        /// The runs in the label's colour, painted white.
        Tinted,
        /// The runs with a colour of their own, and the icons.
        Coloured,
    };

    struct Painting {
        Bitmap bitmap;
        /// How many pixels the bitmap reaches beyond the text's rectangle at the left and at the top.
        int margin = 0;
    };

    virtual bool Has(Layer layer) const = 0;
    virtual Painting Paint(Layer layer, float pixelsPerUnit) const = 0;
};

/// Shapes text in M PLUS 1, with DejaVu Sans for what that lacks.
class PangoShaper : public engine::TextShaper {
public:
    /// The folder is where inline icons are read from.
    explicit PangoShaper(std::filesystem::path assetsFolder);
    ~PangoShaper() override;

    std::shared_ptr<engine::ShapedText> Shape(const engine::TextRequest& request) override;

private:
    struct Context;

    std::filesystem::path _AssetsFolder;
    std::unique_ptr<Context> _Context;
};

}  // namespace host
