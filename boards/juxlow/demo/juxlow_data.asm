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

        ORG 0x8000
; Per level (index 0 is level 1, the last entry serves every level after it):
level_lane_speedup:             ; quarter pixels per interrupt added to every lane
        SWAPPED 0
        SWAPPED 0
        SWAPPED 1
        SWAPPED 1
        SWAPPED 2
        SWAPPED 2
        SWAPPED 3
        SWAPPED 3
        SWAPPED 3
        SWAPPED 4
        SWAPPED 4
        SWAPPED 4
        SWAPPED 5
        SWAPPED 5
        SWAPPED 5
        SWAPPED 6
level_rock_chance:              ; of 256: a new slot is a rock
        SWAPPED 14
        SWAPPED 18
        SWAPPED 22
        SWAPPED 26
        SWAPPED 30
        SWAPPED 34
        SWAPPED 38
        SWAPPED 42
        SWAPPED 46
        SWAPPED 50
        SWAPPED 54
        SWAPPED 58
        SWAPPED 62
        SWAPPED 66
        SWAPPED 70
        SWAPPED 74
level_zappers:                  ; zappers at once
        SWAPPED 0
        SWAPPED 1
        SWAPPED 1
        SWAPPED 2
        SWAPPED 2
        SWAPPED 2
        SWAPPED 3
        SWAPPED 3
        SWAPPED 3
        SWAPPED 4
        SWAPPED 4
        SWAPPED 4
        SWAPPED 4
        SWAPPED 4
        SWAPPED 4
        SWAPPED 4
level_zapper_speed:             ; quarter pixels per interrupt
        SWAPPED 4
        SWAPPED 4
        SWAPPED 5
        SWAPPED 5
        SWAPPED 6
        SWAPPED 6
        SWAPPED 7
        SWAPPED 7
        SWAPPED 8
        SWAPPED 8
        SWAPPED 9
        SWAPPED 9
        SWAPPED 10
        SWAPPED 10
        SWAPPED 11
        SWAPPED 11
lane_speeds:                    ; lane pairs 1 to 14 at the first level
        SWAPPED 2
        SWAPPED 1
        SWAPPED 3
        SWAPPED 2
        SWAPPED 1
        SWAPPED 2
        SWAPPED 3
        SWAPPED 1
        SWAPPED 2
        SWAPPED 3
        SWAPPED 1
        SWAPPED 2
        SWAPPED 1
        SWAPPED 3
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
