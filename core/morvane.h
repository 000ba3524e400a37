/* The C interface of a Morvane emulator core, which the program loads as lib_morvane.so.
 *
 * A process has one board, driven from one thread. Integers and enumerations are 32 bits wide and structures go by
 * pointer. docs/core.md gives the order of the calls. */
#ifndef MORVANE_H
#define MORVANE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MORVANE_API __attribute__((visibility("default")))

enum MORVANE_SIZE {
    MORVANE_DISPLAY_WIDTH = 320,
    MORVANE_DISPLAY_HEIGHT = 224,
    MORVANE_FRAMEBUFFERSIZE = MORVANE_DISPLAY_WIDTH * MORVANE_DISPLAY_HEIGHT * 4,
    MORVANE_SAMPLINGRATE = 48000,
    MORVANE_SOFTDIP_ONEGAMEDATASIZE = 16,
    MORVANE_SOFTDIP_GAMETITLENUM = 8,
    MORVANE_VRAMSIZE = 131072,
    MORVANE_SRAMSIZE = 65536,
    MORVANE_WORKRAMSIZE = 65536,
    MORVANE_MEMORYCARDSIZE = 2048
};

/* The input word: eleven bits for each player, then the cabinet's two switches. */
enum MORVANE_INPUT {
    MORVANE_P1_UP = 0x1,
    MORVANE_P1_DOWN = 0x2,
    MORVANE_P1_LEFT = 0x4,
    MORVANE_P1_RIGHT = 0x8,
    MORVANE_P1_BUTTONA = 0x10,
    MORVANE_P1_BUTTONB = 0x20,
    MORVANE_P1_BUTTONC = 0x40,
    MORVANE_P1_BUTTOND = 0x80,
    MORVANE_P1_START = 0x100,
    MORVANE_P1_COIN = 0x200,
    MORVANE_P1_SELECT = 0x400,

    MORVANE_P1TOP2_SHIFTBIT = 11,
    MORVANE_P2_UP = MORVANE_P1_UP << MORVANE_P1TOP2_SHIFTBIT,
    MORVANE_P2_DOWN = MORVANE_P1_DOWN << MORVANE_P1TOP2_SHIFTBIT,
    MORVANE_P2_LEFT = MORVANE_P1_LEFT << MORVANE_P1TOP2_SHIFTBIT,
    MORVANE_P2_RIGHT = MORVANE_P1_RIGHT << MORVANE_P1TOP2_SHIFTBIT,
    MORVANE_P2_BUTTONA = MORVANE_P1_BUTTONA << MORVANE_P1TOP2_SHIFTBIT,
    MORVANE_P2_BUTTONB = MORVANE_P1_BUTTONB << MORVANE_P1TOP2_SHIFTBIT,
    MORVANE_P2_BUTTONC = MORVANE_P1_BUTTONC << MORVANE_P1TOP2_SHIFTBIT,
    MORVANE_P2_BUTTOND = MORVANE_P1_BUTTOND << MORVANE_P1TOP2_SHIFTBIT,
    MORVANE_P2_START = MORVANE_P1_START << MORVANE_P1TOP2_SHIFTBIT,
    MORVANE_P2_COIN = MORVANE_P1_COIN << MORVANE_P1TOP2_SHIFTBIT,
    MORVANE_P2_SELECT = MORVANE_P1_SELECT << MORVANE_P1TOP2_SHIFTBIT,

    MORVANE_SW_SERVICE = 0x400000,
    MORVANE_SW_TEST = 0x800000,

    MORVANT_P1_BUTTON_MASK = 0x7FF,
    MORVANT_P2_BUTTON_MASK = 0x3FF800
};

enum MORVANE_HARDDIP {
    MORVANE_HARDDIP_SETUPMODE = 1,
    MORVANE_HARDDIP_COINSYSTEM = 2,
    MORVANE_HARDDIP_MAHJONGPANEL = 4,
    MORVANE_HARDDIP_COM_ID1 = 8,
    MORVANE_HARDDIP_COM_ID2 = 16,
    MORVANE_HARDDIP_COMMODE = 32,
    MORVANE_HARDDIP_FREEPLAY = 64,
    MORVANE_HARDDIP_PAUSE = 128
};

typedef enum MORVANE_REGION_ID {
    MORVANE_REGION_JAPAN = 0,
    MORVANE_REGION_USA = 1,
    MORVANE_REGION_EUROPE = 2
} MORVANE_REGION_ID;

enum MORVANE_GAMEMODE { MORVANE_GAMEMODE_ORIGINAL = 0, MORVANE_GAMEMODE_HISCORE = 1, MORVANE_GAMEMODE_TARVOSK = 2 };

enum MORVANE_PLAYERSTATUS {
    MORVANE_STATUS_NOPLAY = 0,
    MORVANE_STATUS_PLAYING = 1,
    MORVANE_STATUS_CONTINUE = 2,
    MORVANE_STATUS_GAMEOVER = 3,
    MORVANE_STATUS_UNKNOWN = 4
};

/* Where each setting lies in record 0 of the soft dips. Times are packed BCD. */
enum MORVANE_SOFTDIP_INDEX {
    MORVANE_SOFTDIP_PLAYTIMESEC = 0,
    MORVANE_SOFTDIP_PLAYTIMEMIN = 1,
    MORVANE_SOFTDIP_CONTINUETIMESEC = 2,
    MORVANE_SOFTDIP_CONTINUETIMEMIN = 3,
    MORVANE_SOFTDIP_CONTINUE = 4,   /* 0 none, 1 to 99 that many, 100 no limit */
    MORVANE_SOFTDIP_PLAYMANUAL = 6, /* 0 with, 1 without */
    MORVANE_SOFTDIP_DEMOSOUND = 7,  /* 0 with, 1 without */
    MORVANE_SOFTDIP_STORYMODE = 8,  /* 0 with, 1 without */
    MORVANE_SOFTDIP_DIFFICULTY = 9  /* 0 to 7 */
};

/* The board's soft settings. Only record 0 is this game's; write every other byte back as it was read. */
typedef struct MORVANE_SOFTDIP {
    uint8_t Data[MORVANE_SOFTDIP_ONEGAMEDATASIZE * MORVANE_SOFTDIP_GAMETITLENUM];
} MORVANE_SOFTDIP;

/* Players 1 and 2. */
typedef struct MORVANE_STATUS {
    int32_t status[2]; /* MORVANE_PLAYERSTATUS */
    uint32_t score[2]; /* 8 packed BCD digits */
} MORVANE_STATUS;

/* Switches the board on and off. */
MORVANE_API int32_t MORVANE_Start(void);
MORVANE_API int32_t MORVANE_End(void);

MORVANE_API void MORVANE_SetRegionCode(MORVANE_REGION_ID region);
MORVANE_API void MORVANE_SetHardDip(uint32_t hardDip);
MORVANE_API void MORVANE_SetGameMode(int32_t gameMode);
MORVANE_API void MORVANE_GetSoftDip(MORVANE_SOFTDIP* softDip);
MORVANE_API void MORVANE_SetSoftDip(const MORVANE_SOFTDIP* softDip);

MORVANE_API void MORVANE_Reset(void);
/* A reset that also clears the board's own score table. */
MORVANE_API void MORVANE_ResetScoreRanking(void);

/* The size of a snapshot in bytes; may be asked before MORVANE_Start. */
MORVANE_API int32_t MORVANE_GetStateSize(void);
/* Both give 1 on success and 0 on failure. A refused snapshot leaves the board as it was. */
MORVANE_API int32_t MORVANE_SaveState(uint8_t* bytes, int32_t size);
MORVANE_API int32_t MORVANE_LoadState(const uint8_t* bytes, int32_t size);

/* The input word of the next step. */
MORVANE_API void MORVANE_SetButtons(uint32_t buttons);
/* Runs the board for 1/60 s. */
MORVANE_API void MORVANE_StepFrame(void);
/* Fills `buffer` with `frames` interleaved stereo frames at MORVANE_SAMPLINGRATE. */
MORVANE_API void MORVANE_GetAudio(int16_t* buffer, int32_t frames);
/* The current picture as RGBA bytes, top row first. Valid until the next call into the core. */
MORVANE_API const uint8_t* MORVANE_GetFrameBuffer(void);
/* 1 while frames are to run without input, sound or picture. */
MORVANE_API int32_t MORVANE_IsSkipFrame(void);

MORVANE_API void MORVANE_GetStatus(MORVANE_STATUS* status);
/* 1 from the end of a game until the next one starts. */
MORVANE_API int32_t MORVANE_IsGameFinished(void);
/* Non-zero when the running or just ended game has set a record. */
MORVANE_API int32_t MORVANE_IsRecordHiScore(void);
/* The record, counting the running game, as 8 packed BCD digits. */
MORVANE_API uint32_t MORVANE_GetHiScore(void);
/* Non-zero once the five-minute timer may run. */
MORVANE_API int32_t MORVANE_TarvoskTimerActivate(void);

#ifdef __cplusplus
}
#endif

#endif
