/*
 * Gives the items of the pause menu one common space of ids, so that a single int tells which item
 * was chosen, whatever page is open. The items of a page sit in a block of neighbouring numbers,
 * and the frame's two buttons lie at the top of the int range, clear of the blocks. An item id
 * leads to its texts through FindLabels and GetCaption. The frame's captions are numbered
 * separately from 0 and go through GetTitle. The two numberings overlap and both are plain ints,
 * so the caller has to keep them apart.
 */
#pragma once

#include <array>
#include <span>
#include <string>

#include "framework/namespaces.h"

namespace QX_Application {

/// The id of every item in the OPTION menu and in all that it opens, and the texts that belong to each.
struct PauseMenuID {
    /// No item, or no text.
    static constexpr int None = -1;

    // Top menu
    static constexpr int OptionMenuLoad = 0;
    static constexpr int OptionMenuSave = 1;
    static constexpr int OptionMenuSetting = 2;
    static constexpr int OptionMenuManual = 3;
    static constexpr int OptionMenuOnlineRanking = 4;
    static constexpr int OptionMenuGameReset = 5;
    static constexpr int OptionMenuScoreRankingReset = 6;
    static constexpr int OptionMenuToTitle = 7;
    static constexpr int OptionMenuToGame = 8;
    static constexpr int OptionMenuGameRestart = 9;

    // Settings list
    static constexpr int SettingMenuGame = 100;
    // An entry's number does not give the block of its page: this one is 101 while the buttons
    // start at 300, and SettingMenuSound is 103 while the sound items start at 600. The link has
    // to be made by name.
    static constexpr int SettingMenuButton = 101;
    static constexpr int SettingMenuDisplay = 102;
    static constexpr int SettingMenuSound = 103;
    static constexpr int SettingMenuUser = 104;
    static constexpr int SettingMenuProfile = 105;
    static constexpr int SettingMenuVirtualPad = 106;
    static constexpr int SettingMenuRankingReset = 107;
    static constexpr int SettingMenuInitialize = 108;
    // An item of the list, with a different id from the frame's Close, so a test against Close
    // does not catch it.
    static constexpr int SettingMenuClose = 109;

    // Game settings
    static constexpr int DetailSetting = 200;
    // The reset item is not the last id of this block, as it is in the sound and user blocks, so
    // its place cannot be taken as a rule.
    static constexpr int GameSettingInitialize = 201;
    static constexpr int Difficulty = 202;
    static constexpr int Continue = 203;
    static constexpr int StoryMode = 204;
    static constexpr int DemoSound = 205;
    static constexpr int PlayManual = 206;
    static constexpr int PlayTime = 207;
    static constexpr int ContinueTime = 208;

    // Player 1's buttons
    static constexpr int ButtonP1A = 300;
    static constexpr int ButtonP1B = 301;
    static constexpr int ButtonP1X = 302;
    static constexpr int ButtonP1Y = 303;
    static constexpr int ButtonP1L1 = 304;
    static constexpr int ButtonP1R1 = 305;
    static constexpr int ButtonP1L2 = 306;
    static constexpr int ButtonP1R2 = 307;
    static constexpr int ButtonP1Initialize = 308;
    // Numbered at the end of player 1's block, 300 to 349, although it names player 2. The button
    // page hands this id to ChangePlayer once the shown assignments are accepted.
    static constexpr int ChangePlayer2 = 349;

    // Player 2's buttons
    static constexpr int ButtonP2A = 350;
    // Player 2's ids lie 50 above player 1's: B is 301 and 351, the reset item 308 and 358. A new
    // button needs the same distance in both blocks to keep this true.
    static constexpr int ButtonP2B = 351;
    static constexpr int ButtonP2X = 352;
    static constexpr int ButtonP2Y = 353;
    static constexpr int ButtonP2L1 = 354;
    static constexpr int ButtonP2R1 = 355;
    static constexpr int ButtonP2L2 = 356;
    static constexpr int ButtonP2R2 = 357;
    static constexpr int ButtonP2Initialize = 358;
    static constexpr int ChangePlayer1 = 399;

    // Screen settings
    static constexpr int Frame = 400;
    static constexpr int Position = 401;
    static constexpr int Size = 402;
    static constexpr int Layout = 403;
    static constexpr int Direction = 404;
    static constexpr int BackImage = 405;
    static constexpr int Filter = 406;
    static constexpr int OffScreen = 407;
    static constexpr int DisplayInitialize = 408;

    // Screen filters
    static constexpr int FilterRGBNoise = 500;
    static constexpr int FilterScanTail = 501;
    static constexpr int FilterScanLine = 502;
    static constexpr int FilterCRTDark = 503;
    static constexpr int FilterCRT = 504;
    static constexpr int FilterBlur = 505;
    static constexpr int FilterTexture = 506;
    static constexpr int FilterInitialize = 507;

    // Screen layouts
    static constexpr int LayoutHorizonDefault = 550;
    static constexpr int LayoutHorizonLeft = 551;
    static constexpr int LayoutHorizonRight = 552;
    static constexpr int LayoutHorizonDotByDot = 553;
    static constexpr int LayoutHorizonFull = 554;
    static constexpr int LayoutHorizonCustom = 555;
    // There are six landscape layouts but four portrait ones, so no fixed distance links them:
    // Default goes from 550 to 556, a step of 6, while Full goes from 554 to 558, a step of 4.
    static constexpr int LayoutVerticalDefault = 556;
    static constexpr int LayoutVerticalDotByDot = 557;
    static constexpr int LayoutVerticalFull = 558;
    static constexpr int LayoutVerticalCustom = 559;
    static constexpr int LayoutCustomPosition = 580;
    static constexpr int LayoutCustomSize = 581;

    // Sound settings
    static constexpr int ApplicationVolume = 600;
    static constexpr int MorvaneVolume = 601;
    static constexpr int MenuBGMVolume = 602;
    static constexpr int MenuSEVolume = 603;
    static constexpr int SoundInitialize = 604;

    // User settings
    static constexpr int QuickStart = 700;
    static constexpr int LongPressPuaseOpen = 701;
    static constexpr int OnlineRankingRistration = 702;
    static constexpr int UserInitialize = 703;

    // Profile
    static constexpr int ProfileName = 800;
    static constexpr int ProfileCountry = 801;

    // Virtual pad settings
    static constexpr int VirtualPadLayout = 900;
    static constexpr int VirtualPadSize = 901;
    static constexpr int VirtualPadTransparent = 902;
    static constexpr int VirtualPadEdit = 903;
    static constexpr int VirtualPadStickType = 904;
    static constexpr int VirtualPadStickAngle = 905;
    static constexpr int VirtualPadStickLengthMin = 906;
    static constexpr int VirtualPadInitialize = 907;
    // Stands apart from the run that ends at 907; 908 and 909 are unused.
    static constexpr int VirtualPadLayoutEdit = 910;

    // State-save slots
    static constexpr int StateSaveSlotLoad1 = 1000;
    static constexpr int StateSaveSlotLoad2 = 1001;
    static constexpr int StateSaveSlotLoad3 = 1002;
    static constexpr int StateSaveSlotLoad4 = 1003;
    static constexpr int StateSaveSlotLoad5 = 1004;
    // Save slots count from 1051 but load slots from 1000. Slot n is therefore 999 + n for loading
    // and 1050 + n for saving: slot 3 is 1002 and 1053. Adding 50 to a load id would give the slot
    // before.
    static constexpr int StateSaveSlotSave1 = 1051;
    static constexpr int StateSaveSlotSave2 = 1052;
    static constexpr int StateSaveSlotSave3 = 1053;
    static constexpr int StateSaveSlotSave4 = 1054;
    static constexpr int StateSaveSlotSave5 = 1055;

    // Controller set-up
    static constexpr int ControllerSlot = 1110;
    static constexpr int ControllerPlayer = 1111;
    static constexpr int ControllerEdit = 1112;
    static constexpr int ControllerConfirm = 1113;

    // The frame's close and return buttons
    static constexpr int Close = 2147483646;
    // The largest value of a 32-bit int, so adding to it overflows. The page blocks can grow far
    // beyond 1113 before they meet these two.
    static constexpr int Back = 2147483647;

    // The frame's captions
    static constexpr int TitleTop = 0;
    // Captions reuse the numbers of the top menu: 1 is this caption and also OptionMenuSave.
    static constexpr int TitleSetting = 1;
    static constexpr int TitleGameSetting = 2;
    static constexpr int TitleButtonSettingP1 = 3;
    static constexpr int TitleButtonSettingP2 = 4;
    static constexpr int TitleDisplaySetting = 5;
    static constexpr int TitleFilterSetting = 6;
    static constexpr int TitleLayoutSetting = 7;
    static constexpr int TitleCustomSetting = 8;
    static constexpr int TitleWallpaperSetting = 9;
    static constexpr int TitleSoundSetting = 10;
    static constexpr int TitleDetailSetting = 11;
    static constexpr int TitleUserSetting = 12;
    static constexpr int TitleProfileSetting = 13;
    static constexpr int TitleVirtualPadSetting = 14;
    // Sets the size of PauseTitleLabels, 15 + 1 = 16 entries. A caption added after it has to
    // replace it in that size, and the table needs a matching entry, since an entry left out of
    // the initialiser becomes 0 and not None.
    static constexpr int TitleVirtualPadLayoutSetting = 15;

    /// Text ids.
    struct LabelInfo {
        // The three texts are independent. One that is not given stays None, so an entry may list
        // just its first texts.
        int _ButtonLabe = None;        // the item's caption
        int _ButtonGuideLabel = None;  // which pad button does what
        int _MessageLabel = None;      // the explanation
    };

    // Item ids are sparse, so an entry carries its own id, whereas a caption's text is found by
    // its position in the array.
    struct GuideLabel {
        int item;
        LabelInfo labels;
    };

    /// Text ids by caption index.
    static const std::array<int, TitleVirtualPadLayoutSetting + 1> PauseTitleLabels;
    // A view that does not own its entries, so the table behind it has to live as long as the
    // program uses it. Its length is not fixed here, unlike that of the captions.
    static const std::span<const GuideLabel> PauseGuideLabels;

    /// Null for an item without an entry.
    static const LabelInfo* FindLabels(int item);
    /// In the current language; empty for an item without one.
    static const std::string& GetCaption(int item);
    // Takes a caption index and not an item id: 7 means TitleLayoutSetting here but
    // OptionMenuToTitle in GetCaption, and the compiler cannot tell them apart.
    static const std::string& GetTitle(int captionIndex);
};

}  // namespace QX_Application
