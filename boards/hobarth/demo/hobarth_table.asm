; Zoop Hobarth demo table: the six ROM files loaded at 0x8000-0xAFFF, assembled with
; the program (hobarth_demo.asm INCLUDEs it last). The program reads the walker's
; starting place and the screen's texts from here.

        ORG TABLE
        DEFB 127, 128           ; the walker starts in the middle of the field
        IF $ != TABLE_TEXTS
        .ERROR The texts must follow the walker's place
        ENDIF
        ;    x   y            text
        DEFB 12, 1,           "HOBARTH", 0
        DEFB 2,  STATUS_ROW,  "C", 0            ; Ctrl, its lamp at x 3
        DEFB 6,  STATUS_ROW,  "1", 0            ; '1', its lamp at x 7
        DEFB 10, STATUS_ROW,  "2", 0            ; '2', its lamp at x 11
        DEFB 17, STATUS_ROW,  "PAL", 0          ; the palette bank digit at x 21
        DEFB 0xFF

        IF $ > 0xB000
        .ERROR The table is larger than its 12 KB
        ENDIF
        DEFS 0xB000 - $, 0x00
