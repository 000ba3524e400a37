#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "framework/screen_wrapper.h"
#include "gui/button/animation_controller.h"
#include "gui/slots/gui_menu_base.h"
#include "gui/slots/gui_save_menu_item.h"

namespace QX_Framework {

/// The state-save slots of one game mode: a row in landscape, two columns in portrait. The owner decides what a
/// confirmed slot or delete button does.
class GUISaveMenu : public GUIMenuBase {
public:
    /// What one slot shows. The picture is only read during the call that is given it.
    struct SaveMenuInfo {
        std::int64_t Ticks = 0;
        /// 320 × 224 pixels of RGBA; none for an empty slot.
        ByteView Bytes;
    };

    enum class InputEvent { None = -1, Up, Down, Left, Right, Fix, Cancel };

    using SlotTemplate = engine::Template<GUISaveMenuItem>;
    using ModeTitleTemplate = engine::Template<GUISaveMenuModeTitle>;

    static constexpr float WidthOffset = 310;
    static constexpr float OffsetPortrait = 400;

    using GUIMenuBase::Init;
    void Init(std::string_view modeName, std::span<const SaveMenuInfo> info, const SlotTemplate& saveSlotTemplate,
              const ModeTitleTemplate& modeTitleTemplate, engine::Node& rootObject);
    void Term() override;
    /// `Cancel` closes the menu.
    void SetInput(InputEvent input) { _InputEvent = input; }
    void Calc() override;

    void SetCursor(int cursor) override { _AnimationController.SetCursor(cursor, false); }
    /// The slot that was confirmed; -1 also when it was a delete button.
    int GetFixID() const override;
    /// The slot whose delete button was confirmed in the last `Calc`, or -1.
    int GetDeleteIndex() const;
    /// The slot, also while the cursor is on its delete button.
    int GetSelectID() const override { return _AnimationController.GetCursor(); }

    void SetSaveInfo(int index, const SaveMenuInfo& info) { _SaveItems.at(index)->SetInfo(info.Ticks, info.Bytes); }
    void SetActiveDeleteButton(bool active);

private:
    /// With n slots, slot i's button has the id and index i, and its delete button n + i.
    class SaveMenuAnimationController : public AnimationController {
    public:
        using AnimationController::Init;
        void Init(int length, int type) override;
        int GetLength() const { return _Length; }
        int GetCursor() const override { return SlotOf(_Cursor); }

    protected:
        void MoveCursor(InputEvent inputEvent) override;
        void SetSelect() override;
        void SetCancel() override;

    private:
        int SlotOf(int index) const { return index < 0 ? -1 : index % _Length; }
        int Above() const;
        int Below() const;

        int _Length = 0;
    };

    int SlotCount() const { return _AnimationController.GetLength(); }
    engine::Vec2 SlotPosition(int index) const;
    engine::Vec2 ContainerPosition() const;

    SaveMenuAnimationController _AnimationController;
    engine::Handle<GUISaveMenuModeTitle> _ModeTitle;
    std::vector<engine::Handle<GUISaveMenuItem>> _SaveItems;
    InputEvent _InputEvent = InputEvent::None;
    DisplayDirection _Direction = DisplayDirection::LandScape;
};

}  // namespace QX_Framework
