/*
 * Gathers the pause menu's templates into one look: a full set for landscape, a copy of it for
 * portrait with the frame and both row templates replaced, and the save slot and ranking
 * templates, which are given once.
 */
#include "scenes/pause/pause_menu_look.h"

#include "scenes/option/option_rows.h"
#include "scenes/pad/pad_layout_editor.h"
#include "scenes/pause/pause_frame.h"
#include "scenes/ranking/ranking_view.h"
#include "scenes/widgets/display_editors.h"
#include "scenes/widgets/profile_rows.h"
#include "scenes/widgets/save_slots.h"

namespace QX_Application::scenes {

PauseMenuLook MakePauseMenuLook() {
    const PauseMenuTemplates landscape{
        ._MenuFrame = PauseFrameTemplate(Shape::Landscape),
        ._MenuItem = OptionRow,
        ._MenuMultiItem = TwoValueRow,
        ._SaveSubTitleTemplate = SaveModeTitle,
        ._ProfileNameTemplate = ProfileNameRow,
        ._ProfileCountryTemplate = ProfileCountryRow,
        ._LayoutTemplate = LayoutPresets,
        ._DisplayPosSizeTemplate = DisplayEditor,
        ._VirtualPadLayoutTemplate = PadLayoutMenuItem(),
    };
    // The other templates take their shape from the display direction.
    PauseMenuTemplates portrait = landscape;
    // A template added to the landscape set reaches portrait through the copy, so it needs a line
    // here only if its shape is fixed by its own name or argument.
    portrait._MenuFrame = PauseFrameTemplate(Shape::Portrait);
    portrait._MenuItem = OptionRowPortrait;
    portrait._MenuMultiItem = TwoValueRowPortrait;
    return {landscape, portrait, SaveSlot, RankingView};
}

}  // namespace QX_Application::scenes
