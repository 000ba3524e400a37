#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// A fragment shader with switches and numbers, for a `RawImage`. With no keyword enabled the image is drawn plainly.
///
/// The source is GLSL ES 1.00. The renderer puts the precision, a `#define` for each enabled keyword and these
/// declarations before it:
///
///     varying vec2 vUv;            // in the texture, y downward
///     uniform sampler2D uTexture;
///     uniform vec2 uTextureSize;   // texels
///     uniform vec2 uShownSize;     // the fraction of the texture that is shown
///     uniform vec2 uTexelPixels;   // how many pixels one texel covers
///     uniform float uTime;         // seconds; starts again every hour
///
/// The source declares its own parameters as `uniform float` and writes an opaque `gl_FragColor`.
class Material {
public:
    using Keywords = std::set<std::string, std::less<>>;
    using Parameters = std::map<std::string, float, std::less<>>;

    explicit Material(std::string fragmentSource) : _FragmentSource(std::move(fragmentSource)) {}

    void SetKeyword(std::string_view keyword, bool enabled);
    bool IsKeywordEnabled(std::string_view keyword) const { return _Keywords.contains(keyword); }
    void SetFloat(std::string_view name, float value);
    /// 0 when never set.
    float GetFloat(std::string_view name) const;

    const std::string& GetFragmentSource() const { return _FragmentSource; }
    const Keywords& GetKeywords() const { return _Keywords; }
    const Parameters& GetParameters() const { return _Parameters; }

private:
    std::string _FragmentSource;
    Keywords _Keywords;
    Parameters _Parameters;
};

}  // namespace engine
