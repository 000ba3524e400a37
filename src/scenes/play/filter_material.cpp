/*
 * Holds the fragment shader of the picture filter and wraps it in a material. The bulge comes
 * first, because it bends the coordinates at which the picture is read. Blur, noise, scan lines,
 * sweeping glow, darkening, and last the phosphor stripes with the rim then change the colour in
 * turn, before it is clamped to the range 0 to 1. The order shows in the result: noise is added
 * before the scan lines, so they dim it too. Each effect is compiled in only if its flag is
 * defined.
 */
#include "scenes/play/filter_material.h"

namespace QX_Application::scenes {
namespace {

// Software GL pays for every operation at every pixel, so there is no trigonometry here and few texture reads.
constexpr const char* Source = R"(
uniform float _RGBNoise;            // 0 to 0.1
uniform float _ScanLineSpeed;       // of the sweeping band, 0 to 5
uniform float _LineScrollSpeed;     // of the scan lines, 0 to 100
uniform float _CRTDarkCoefficient;  // 0 to 1.5

// Rises from 0 to 1 and falls back once for each whole number.
float Wave(float x) {
    return smoothstep(0.0, 0.5, abs(fract(x + 0.5) - 0.5));
}

// A pattern with fewer than two pixels to its period would only shimmer, so it is made coarser.
float Periods(float texels, float texelPixels) {
    return texels / ceil(2.0 / texelPixels);
}

vec3 Chance(vec3 seed) {
    vec3 p = fract(seed * vec3(0.1187, 0.0931, 0.1379));
    p += dot(p, p.yzx + 27.61);
    return fract(p.xyz * (p.yzx + p.zxy));
}

void main() {
    vec2 uv = vUv;
    vec2 fromCentre = (vUv * 2.0 - 1.0) / uShownSize;

#ifdef FLAG_CRT_ON
    // The glass bulges.
    fromCentre *= 1.0 + fromCentre.yx * fromCentre.yx * vec2(0.045, 0.06);
    uv = fromCentre * uShownSize * 0.5 + 0.5;
#endif

    vec3 color = texture2D(uTexture, uv).rgb;

#ifdef FLAG_RGB_BLUR_ON
    // Red trails to the right and blue to the left.
    vec2 reach = vec2(1.25 / uTextureSize.x, 0.0);
    color = color * vec3(0.35, 0.5, 0.35) + texture2D(uTexture, uv - reach).rgb * vec3(0.6, 0.25, 0.05) +
            texture2D(uTexture, uv + reach).rgb * vec3(0.05, 0.25, 0.6);
#endif

#ifdef FLAG_RGB_NOISE_ON
    // The menu squares the setting; the root brings its first steps back into sight.
    vec3 grain = Chance(vec3(floor(uv * uTextureSize), floor(fract(uTime / 16.0) * 960.0)));
    color += (grain - 0.5) * 1.3 * sqrt(_RGBNoise);
#endif

#ifdef FLAG_SCAN_LINE_ON
    float line = Periods(uv.y * uTextureSize.y, uTexelPixels.y) - fract(uTime * _LineScrollSpeed * 0.1);
    color *= 0.6 + 0.55 * Wave(line);
#endif

#ifdef FLAG_SCAN_TAIL_ON
    // The beam runs down the tube, and the glow fades behind it.
    float behind = fract(uTime * _ScanLineSpeed * 0.4 - uv.y);
    float glow = max(1.0 - behind * 2.5, 0.0) * min(behind * 60.0, 1.0);
    color = color * (0.85 + 0.4 * glow) + 0.08 * glow * glow;
#endif

#ifdef FLAG_CRT_DARK_ON
    color *= max(1.0 - _CRTDarkCoefficient * (0.08 + 0.28 * dot(fromCentre, fromCentre)), 0.0);
#endif

#ifdef FLAG_CRT_ON
    // Stripes of phosphor, three pixels to a triad, and the rim of the tube.
    float stripe = vUv.x * uTextureSize.x * uTexelPixels.x / 3.0;
    color *= 0.84 + 0.4 * vec3(Wave(stripe), Wave(stripe - 1.0 / 3.0), Wave(stripe + 1.0 / 3.0));
    vec2 rim = clamp((1.0 - abs(fromCentre)) * uTextureSize * 0.3, 0.0, 1.0);
    color *= rim.x * rim.y;
#endif

    gl_FragColor = vec4(clamp(color, 0.0, 1.0), 1.0);
})";

}  // namespace

std::shared_ptr<engine::Material> MakeFilterMaterial() {
    return std::make_shared<engine::Material>(Source);
}

}  // namespace QX_Application::scenes
