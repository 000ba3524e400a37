#pragma once

#include <array>

#include "framework/namespaces.h"
#include "gui/manual/manual_page_base.h"

namespace QX_Application {

/// The controls page, which lists what each of player 1's pad buttons sends. Without a button record it keeps the texts
/// of its template.
class ManualPageKeyConfig : public ManualPageBase {
public:
    /// The buttons of the first rows. The pause button and the stick follow.
    static constexpr std::array Buttons{PadButton::X,  PadButton::A,  PadButton::B,  PadButton::Y,
                                        PadButton::L1, PadButton::R1, PadButton::L2, PadButton::R2};
    static constexpr std::size_t RowCount = Buttons.size() + 2;
    using Column = std::array<engine::Handle<engine::Text>, RowCount>;

    ManualPageKeyConfig(Column buttonTexts, Column emuraterKeyTexts)
        : _ButtonTexts(std::move(buttonTexts)), _EmuraterKeyTexts(std::move(emuraterKeyTexts)) {}

    void SetText(const ButtonConfigSaveData& record);

protected:
    void InitSub(const InitParam& initParam) override;

private:
    Column _ButtonTexts;
    Column _EmuraterKeyTexts;
};

}  // namespace QX_Application
