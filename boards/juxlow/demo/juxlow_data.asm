; The two data files of the Juxlow ROM set, at the addresses they are loaded to:
; "juxlow.606" at 0x8000-0x87FF and "juxlow.607" at 0x8800-0x8FFF. The program ROM
; INCLUDEs this after its own 16 KB; the build cuts each file out of the image.
;
; "juxlow.606" holds the level tables. The board exchanges bits 0 and 1 of every byte of
; it after loading, so its bytes are stored here exchanged and the program reads them as
; written below.

SWAPPED MACRO value
        DEFB ((value) AND 0xFC) OR (((value) AND 1) SHL 1) OR (((value) SHR 1) AND 1)
        ENDM

SWAPPED_ROW MACRO v0, v1, v2, v3, v4, v5, v6, v7
        SWAPPED v0
        SWAPPED v1
        SWAPPED v2
        SWAPPED v3
        SWAPPED v4
        SWAPPED v5
        SWAPPED v6
        SWAPPED v7
        ENDM

        ORG 0x8000
; Per level (index 0 is level 1; the last entry serves every level after it). Speeds are
; in 1/256 quarter pixels per step.
level_lane_speedup:             ; added to every lane's own speed
        SWAPPED_ROW 0, 12, 24, 36, 48, 60, 72, 84
        SWAPPED_ROW 96, 108, 120, 132, 144, 156, 168, 180
level_rock_chance:              ; of 256: a new slot is a rock
        SWAPPED_ROW 14, 18, 22, 26, 30, 34, 38, 42
        SWAPPED_ROW 46, 50, 54, 58, 62, 66, 70, 74
level_zappers:                  ; zappers at once
        SWAPPED_ROW 0, 1, 1, 2, 2, 2, 3, 3
        SWAPPED_ROW 3, 4, 4, 4, 4, 4, 4, 4
level_zapper_speedup:           ; a zapper drifts a quarter pixel a step and this more
        SWAPPED_ROW 0, 0, 16, 32, 48, 64, 80, 96
        SWAPPED_ROW 112, 128, 144, 160, 176, 192, 208, 224
lane_speeds:                    ; lane pairs 1 to 14 on level 1
        SWAPPED_ROW 64, 40, 96, 56, 32, 80, 112, 48
        SWAPPED 72
        SWAPPED 104
        SWAPPED 36
        SWAPPED 88
        SWAPPED 44
        SWAPPED 120
        DEFS 0x8800 - $, 0x00

; "juxlow.607": the colours.
title_colours:                  ; the name's colours in turn (the ninth is the first again)
        DEFB FIELD_YELLOW, FIELD_ORANGE, FIELD_RED, FIELD_MAGENTA
        DEFB FIELD_SHIP, FIELD_CYAN, FIELD_GREEN, FIELD_WHITE
        DEFB FIELD_YELLOW
        DEFS 0x8810 - $, 0x00
lane_schemes:                   ; lane pairs 1 to 14, four schemes of 16 bytes, a level each
        DEFB FIELD_CYAN, FIELD_WHITE, FIELD_MAGENTA, FIELD_GREEN, FIELD_CYAN, FIELD_ORANGE, FIELD_WHITE
        DEFB FIELD_CYAN, FIELD_MAGENTA, FIELD_GREEN, FIELD_WHITE, FIELD_ORANGE, FIELD_CYAN, FIELD_MAGENTA
        DEFS 2, 0
        DEFB FIELD_GREEN, FIELD_GREEN, FIELD_CYAN, FIELD_CYAN, FIELD_WHITE, FIELD_WHITE, FIELD_GREEN
        DEFB FIELD_GREEN, FIELD_CYAN, FIELD_CYAN, FIELD_WHITE, FIELD_WHITE, FIELD_GREEN, FIELD_GREEN
        DEFS 2, 0
        DEFB FIELD_MAGENTA, FIELD_ORANGE, FIELD_MAGENTA, FIELD_ORANGE, FIELD_WHITE, FIELD_MAGENTA, FIELD_ORANGE
        DEFB FIELD_MAGENTA, FIELD_ORANGE, FIELD_WHITE, FIELD_MAGENTA, FIELD_ORANGE, FIELD_MAGENTA, FIELD_ORANGE
        DEFS 2, 0
        DEFB FIELD_WHITE, FIELD_CYAN, FIELD_GREEN, FIELD_ORANGE, FIELD_MAGENTA, FIELD_CYAN, FIELD_WHITE
        DEFB FIELD_GREEN, FIELD_ORANGE, FIELD_MAGENTA, FIELD_CYAN, FIELD_WHITE, FIELD_GREEN, FIELD_ORANGE
        DEFS 2, 0
        DEFS 0x9000 - $, 0x00
