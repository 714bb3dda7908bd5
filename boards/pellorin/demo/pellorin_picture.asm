; Zoop Pellorin demo picture: pellorin.3f and pellorin.3j, loaded at 0x6000-0x7FFF,
; assembled with the program (pellorin_demo.asm INCLUDEs it).
; Work RAM (the variables at zero, every sprite slot empty) and video RAM hold this
; at load. Video RAM is written row by row: row r is window row 29 - r, and its 32
; cells run from window x 31 down to 0, so texts read backwards here.

BLANK_ROW MACRO
        DEFS 32,T_BLANK
        ENDM
WALL_ROW MACRO
        DEFS 32,T_WALL
        ENDM
FIELD_ROW MACRO
        DEFB T_WALL
        DEFS 30,T_FLOOR
        DEFB T_WALL
        ENDM

        ORG WORK_RAM
        DEFS VIDEO_RAM - WORK_RAM,0x00  ; variables, sprite table and the rest: zero

        IF $ != VIDEO_RAM
        .ERROR The picture must start at video RAM
        ENDIF
        BLANK_ROW                       ; row 0: window row 29, out of the window
        BLANK_ROW                       ; row 1: window row 28, out of the window
        BLANK_ROW                       ; window row 27
        ; window row 26, the status line: C lamp, 1 lamp, T digit, P digit
        DEFS 14,T_BLANK                 ; x 31 .. 18
        DEFB T_DIGIT_0, "P"             ; x 17, 16: palette bank
        DEFS 2,T_BLANK
        DEFB T_DIGIT_0, "T"             ; x 13, 12: tile bank
        DEFS 4,T_BLANK
        DEFB T_LAMP_DARK, "1"           ; x 7, 6: '1'
        DEFS 2,T_BLANK
        DEFB T_LAMP_DARK, "C"           ; x 3, 2: Ctrl
        DEFS 2,T_BLANK
        WALL_ROW                        ; window row 25
        REPT 22
        FIELD_ROW                       ; window rows 24 .. 3
        ENDM
        WALL_ROW                        ; window row 2
        BLANK_ROW                       ; window row 1
        DEFS 12,T_BLANK                 ; window row 0: the title, x 19 .. 12
        DEFB "NIROLLEP"
        DEFS 12,T_BLANK
        BLANK_ROW                       ; rows 30 and 31: above the window
        BLANK_ROW
        IF $ != VIDEO_RAM + 0x400
        .ERROR The picture must fill video RAM exactly
        ENDIF
        DEFS 0x8000 - $,0x00            ; the latch area's plain memory
