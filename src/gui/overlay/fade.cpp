#include "gui/overlay/fade.h"

#include <algorithm>

#include "engine/base/run_local.h"

namespace QX_Framework {
namespace {

/// Keeps the rounding of many small steps from costing a frame.
constexpr float Tolerance = 1e-4F;

}  // namespace

Fade& Fade::Instance() {
    return *engine::RunLocal<engine::Handle<Fade>>();
}

void Fade::Awake() {
    engine::RunLocal<engine::Handle<Fade>>() = this;
    SetAlfa(_Alfa);
    _FadeImage.GetNode().SetActive(false);
}

void Fade::SkipFade() {
    Advance(AlfaMax - AlfaMin);
}

void Fade::Begin(FadeState state, float alfa, bool whiteFade) {
    _State = state;
    _FadeImage.SetColor(whiteFade ? engine::Color::White() : engine::Color::Black());
    SetAlfa(alfa);
    _FadeImage.GetNode().SetActive(true);
}

void Fade::Advance(float amount) {
    if (_State == FadeState::FadeIn) {
        SetAlfa(_Alfa - amount);
        if (_Alfa <= AlfaMin + Tolerance) EndFadeIn();
    } else if (_State == FadeState::FadeOut) {
        SetAlfa(_Alfa + amount);
        if (_Alfa >= AlfaMax - Tolerance) EndFadeOut();
    }
}

void Fade::SetAlfa(float alfa) {
    _Alfa = std::clamp(alfa, AlfaMin, AlfaMax);
    _FadeImage.SetColor(_FadeImage.GetColor().WithAlpha(_Alfa));
}

void Fade::EndFadeOut() {
    _State = FadeState::FadeEnd;
    SetAlfa(AlfaMax);
    if (_FadeOutDelegate) _FadeOutDelegate();
}

void Fade::EndFadeIn() {
    _State = FadeState::None;
    _FadeImage.GetNode().SetActive(false);
    if (_FadeInDelegate) _FadeInDelegate();
}

}  // namespace QX_Framework
