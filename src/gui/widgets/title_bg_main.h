#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace QX_Framework {

/// The title's background, which darkens its rights notice and version for the light footer.
class TitleBGMain : public engine::Component {
public:
    struct Parts {
        /// The notice is a text, a picture or neither.
        engine::Handle<engine::Text> copyrightText;
        engine::Handle<engine::Image> copyrightImage;
        engine::Text& versionText;
    };

    explicit TitleBGMain(Parts parts) : _Parts(std::move(parts)) {}

    engine::Text* CopyrightText() const { return _Parts.copyrightText.Get(); }
    engine::Image* CopyrightImage() const { return _Parts.copyrightImage.Get(); }
    engine::Text& VersionText() const { return _Parts.versionText; }

protected:
    void Start() override {
        constexpr auto Ink = engine::Color::Bytes(29, 29, 29);
        if (_Parts.copyrightText) _Parts.copyrightText->SetColor(Ink);
        if (_Parts.copyrightImage) _Parts.copyrightImage->SetColor(Ink);
        _Parts.versionText.SetColor(Ink);
    }

private:
    Parts _Parts;
};

}  // namespace QX_Framework
