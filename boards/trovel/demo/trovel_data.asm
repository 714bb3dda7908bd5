; Zoop Trovel demo data: the files ic92 (0x8000-0x9FFF) and ic105 (0xA000-0xBFFF).
;
; ic92 is what video and colour RAM, work RAM and the registers above hold when the
; program starts: a frame of bricks around the playfield, blanks elsewhere. The program
; never draws that frame itself; where it rewrites a brick with the same bytes nothing
; changes. ic105 holds the texts and tables the program reads. The program's source
; includes this file after its own last byte at 0x7FFF.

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
        DEFS 64, C_WHITE
        DEFS 32, C_ORANGE
        REPT 26
        DEFB C_ORANGE
        DEFS 30, C_WHITE
        DEFB C_ORANGE
        ENDM
        DEFS 32, C_ORANGE
        DEFS 64, C_WHITE

; --- ic92: work RAM, sprite bytes and the registers up to 0x9FFF ------------
        DEFS 0xA000 - $, 0x00

; --- ic105 ---------------------------------------------------------------------
        ORG TEXT_TITLE
        DEFB "TROVEL", 0
        ORG TEXT_PUSH
        DEFB "PUSH 1", 0
        ORG TEXT_PLAY
        DEFB "PLAY  ", 0
        ORG TEXT_BANK
        DEFB "BANK 1", 0
        ORG TEXT_CTRL
        DEFB "CTRL", 0
        ORG TEXT_FOUR
        DEFB "4", 0
        ORG TEXT_FIVE
        DEFB "5", 0
        ORG TEXT_TWO
        DEFB "2", 0

        ORG LAMP_TABLE          ; input address, mask, lamp sx, sy
        DEFW IN0
        DEFB 1 << IN0_CTRL, 6, 4
        DEFW IN0
        DEFB 1 << IN0_FOUR, 10, 4
        DEFW IN0
        DEFB 1 << IN0_FIVE, 14, 4
        DEFW IN1
        DEFB 1 << IN1_TWO, 18, 4
        DEFW 0                  ; end

        ORG SPRITE_TABLE
        ; attribute, colour for slots 0..7
        DEFB S_EXPLORER << 2, C_YELLOW  ; slot 0: never shown
        DEFB S_EXPLORER << 2, C_YELLOW  ; slot 1: the explorer (placed by the program)
        DEFB S_GEM << 2, C_BLUE         ; slot 2: the gem
        DEFB S_BEETLE << 2, C_RED       ; slot 3: the beetle, over the gem's corner
        DEFB 0, C_BLACK                 ; slots 4 to 6: off the screen
        DEFB 0, C_BLACK
        DEFB 0, C_BLACK
        DEFB S_GEM << 2, C_YELLOW       ; slot 7: never shown
        ; X, Y for slots 0..7
        DEFB SPRITE_LEFT - 100, SPRITE_TOP - 150    ; slot 0: would be in the open field
        DEFB SPRITE_LEFT - PLAYER_START_X, SPRITE_TOP - PLAYER_START_Y
        DEFB SPRITE_LEFT - GEM_X, SPRITE_TOP - GEM_Y
        DEFB SPRITE_LEFT - BEETLE_START_X, SPRITE_TOP - BEETLE_Y
        DEFB 0, 0
        DEFB 0, 0
        DEFB 0, 0
        DEFB SPRITE_LEFT - 60, SPRITE_TOP - 150     ; slot 7: would be in the open field

        IF $ > 0xC000
        .ERROR The data runs past the end of ic105
        ENDIF
        DEFS 0xC000 - $, 0xFF
