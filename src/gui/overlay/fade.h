#pragma once

#include <functional>
#include <utility>

#include "engine/base/time.h"
#include "engine/ui/image.h"

namespace QX_Framework {

/// The one full-screen fade. Callers start a fade and poll for its end.
class Fade : public engine::Component {
public:
    enum class FadeState { None, FadeOut, FadeIn, FadeEnd };
    using FadeEndDelegate = std::function<void()>;

    static constexpr float AlfaMin = 0;
    static constexpr float AlfaMax = 1;

    /// From the creation of the entry object on.
    static Fade& Instance();

    /// `fadeImage` fills the window, on a node of its own.
    explicit Fade(engine::Image& fadeImage) : _FadeImage(fadeImage) {}

    // These two replace a fade that is still running.
    void StartFadeOut(bool whiteFade) { Begin(FadeState::FadeOut, AlfaMin, whiteFade); }
    void StartFadeIn(bool whiteFade) { Begin(FadeState::FadeIn, AlfaMax, whiteFade); }
    /// Ends the running fade at once.
    void SkipFade();

    /// The screen is covered.
    bool GetEndFadeOut() const { return _State == FadeState::FadeEnd; }
    /// The screen is clear, as it is before the first fade.
    bool GetEndFadeIn() const { return _State == FadeState::None; }

    /// Whole fades a second.
    void SetSpeed(float speed) { _FadeSpeed = speed; }
    void SetFadeOutDelegate(FadeEndDelegate onEnd) { _FadeOutDelegate = std::move(onEnd); }
    void SetFadeInDelegate(FadeEndDelegate onEnd) { _FadeInDelegate = std::move(onEnd); }

protected:
    void Awake() override;
    void Update() override { Advance(_FadeSpeed * engine::DeltaTime()); }

private:
    void Begin(FadeState state, float alfa, bool whiteFade);
    void Advance(float amount);
    void SetAlfa(float alfa);
    void EndFadeOut();
    void EndFadeIn();

    engine::Image& _FadeImage;
    float _FadeSpeed = 1;
    float _Alfa = AlfaMin;
    FadeState _State = FadeState::None;
    FadeEndDelegate _FadeInDelegate;
    FadeEndDelegate _FadeOutDelegate;
};

}  // namespace QX_Framework
