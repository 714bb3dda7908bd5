; Lantern Keep's data files: ic92 (0x8000-0x9FFF) and ic105 (0xA000-0xBFFF).
;
; ic92 is what video and colour RAM, work RAM and the registers above hold when the
; program starts: the cellar's brick walls round the playfield, blanks elsewhere, so
; the first frame shows the walls before the program has drawn anything. ic105 holds
; the texts and tables the program reads: the attract screen, the lines round the
; cellar, the levels and where their lanterns stand. The program's source includes
; this file after its own last byte at 0x7FFF.

; --- ic92: tile-code RAM, 32 video rows of 32 ------------------------------
        ORG TILE_RAM
        DEFS 64, T_BLANK        ; rows 0, 1: the bottom two screen rows
        DEFS 32, T_BRICK        ; row 2: screen column 27
        REPT 26                 ; rows 3 to 28: screen columns 26 down to 1
        DEFB T_BRICK            ;   screen row 2
        DEFS 30, T_BLANK
        DEFB T_BRICK            ;   screen row 33
        ENDM
        DEFS 32, T_BRICK        ; row 29: screen column 0
        DEFS 64, T_BLANK        ; rows 30, 31: the top two screen rows

; --- ic92: colour RAM, the same layout --------------------------------------
        DEFS 64, C_BLACK
        DEFS 32, C_WALL
        REPT 26
        DEFB C_WALL
        DEFS 30, C_BLACK
        DEFB C_WALL
        ENDM
        DEFS 32, C_WALL
        DEFS 64, C_BLACK

; --- ic92: work RAM, sprite bytes and the registers up to 0x9FFF ------------
        DEFS 0xA000 - $, 0x00

; --- ic105 ---------------------------------------------------------------------
; Texts in a list: sx, sy, colour, the letters, a zero; a list ends with 0xFF.
        ORG 0xA000
score_texts:
        DEFB 1, 0, C_WHITE, "SCORE", 0
        DEFB 15, 0, C_WHITE, "HI", 0
        DEFB 0xFF

attract_texts:
        DEFB 8, 5, C_YELLOW, "LANTERN KEEP", 0
        DEFB 8, 9, C_WHITE, "CTRL LIGHTS", 0
        DEFB 8, 12, C_WHITE, "BEETLES DOUSE", 0
        DEFB 8, 15, C_WHITE, "GEM", 0
        DEFB 12, 15, C_CYAN, "100", 0
        DEFB 5, 18, C_WHITE, "LIGHT THEM ALL", 0
        DEFB 8, 20, C_WHITE, "ARROWS WALK", 0
        DEFB 6, 22, C_WHITE, "PUSH 1 TO START", 0
        DEFB 0xFF

TITLE_SX        EQU 8
TITLE_SY        EQU 5
TITLE_LENGTH    EQU 12
; The title's colours in turn, sixteen interrupts each.
title_colours:
        DEFB C_YELLOW, C_ORANGE, C_RED, C_PINK

; The attract screen's lanterns: sx, sy; the first shows the Ctrl key, alight while
; it is held, the other two flicker by turns.
attract_lanterns:
        DEFB 4, 9
        DEFB 3, 4
        DEFB 23, 4
ATTRACT_LANTERNS EQU 3
; The attract screen's beetle and gem: x, y.
ATTRACT_BEETLE_X EQU 8 * 4
ATTRACT_BEETLE_Y EQU 8 * 12
ATTRACT_GEM_X   EQU 8 * 4
ATTRACT_GEM_Y   EQU 8 * 15

play_texts:
        DEFB 1, 1, C_WHITE, "LEVEL", 0
        DEFB 1, 34, C_WHITE, "OIL", 0
        DEFB 0xFF

MESSAGE_SY      EQU 16
game_over_text:
        DEFB 9, MESSAGE_SY, C_WHITE, "GAME OVER", 0
all_lit_text:
        DEFB 9, MESSAGE_SY, C_YELLOW, "ALL ALIGHT", 0
oil_out_text:
        DEFB 9, MESSAGE_SY, C_WHITE, "NO OIL", 0

SCORE_SX        EQU 7
HIGH_SCORE_SX   EQU 18
LEVEL_SX        EQU 7
OIL_SX          EQU 5
LIVES_SX        EQU 20          ; a lit block a life, every other cell of row 34
MAX_LIVES_SHOWN EQU 4

; The figures of levels 1 to LAST_LEVEL: measures of oil (BCD, a second of play
; each), beetles, their pace (bit n set: a pixel's step on tick n mod 8, a hundred
; ticks a second) and the cellar.
level_table:
        ;    oil  beetles pace  cellar
        DEFB 0x60,  1,   0x55,   0
        DEFB 0x60,  2,   0x55,   1
        DEFB 0x55,  2,   0x5D,   2
        DEFB 0x50,  3,   0x5D,   0
        DEFB 0x45,  3,   0x77,   1
        DEFB 0x40,  4,   0x77,   2

; Where the beetles come in: x, y.
beetle_starts:
        DEFB CELLAR_LEFT, CELLAR_TOP
        DEFB CELLAR_RIGHT, CELLAR_TOP
        DEFB CELLAR_LEFT, CELLAR_TOP + 112
        DEFB CELLAR_RIGHT, CELLAR_TOP + 112

; The three cellars: sx, sy of each lantern's glass, left cell, up to a 0xFF. None
; stands where the explorer comes in, at the bottom in the middle.
cellars:
        DEFW cellar_a, cellar_b, cellar_c
cellar_a:
        DEFB 4, 6,  22, 6
        DEFB 13, 12
        DEFB 4, 19,  22, 19
        DEFB 13, 24
        DEFB 0xFF
cellar_b:
        DEFB 3, 5,  12, 5,  22, 5
        DEFB 7, 13,  18, 13
        DEFB 3, 21,  12, 21,  22, 21
        DEFB 0xFF
cellar_c:
        DEFB 3, 4,  10, 4,  17, 4,  23, 4
        DEFB 6, 12,  20, 12
        DEFB 13, 17
        DEFB 3, 24,  13, 23,  23, 24
        DEFB 0xFF

        IF $ > 0xC000
        .ERROR The data runs past the end of ic105
        ENDIF
        DEFS 0xC000 - $, 0xFF
