; Flipwick, Zoop Pellorin's own game: a little candle walks the floor and the ceiling of
; a long hall, flipping from one to the other, to light every lamp while glooms roll at
; it.
;
; The board's first program ROM area, 0x0000-0x5FFF (the second, at 0xF000, holds the
; text, score and random-number routines). The board interrupts at the end of every
; slice while its latch is set, and draws a frame at every second interrupt; the
; handler only counts, and the main loop plays one frame of the game after each frame
; drawn. The screen is redrawn whole (a new level, the attract screen) with the latch
; off, and a change of the tile bank makes the board draw every cell again.
;
; The attract screen names the game, shows the keys and the session's high score, and
; lets the arrows walk the wick (Ctrl flips it) in a little hall at its foot; '1'
; starts. Each level has more lamps to light and more glooms, faster and readier to
; flip from floor to ceiling at the hall's ends; the hall turns from stone to brick and
; back (the tile bank) and the figures' colours change (the palette bank). Three lives
; a game. A lamp lit is 10 points, a level 100.
;
; Work RAM 0x6000-0x60FF holds the variables (hardware.asm lists them): 0x600C the
; score and 0x6010 the high score, three BCD bytes each, lowest first; 0x6014 the lives
; left, 0x6015 the level, 0x6004 the state (0 attract, 1 play, 2 snuffed, 3 level done,
; 4 game over).

        INCLUDE "hardware.asm"

        ORG 0x0000
reset:
        DI                      ; the board's interrupt ignores it, but no matter
        LD SP,STACK_TOP
        JP init

        IF $ > NMI_ENTRY
        .ERROR Code runs into the interrupt entry at 0x0066
        ENDIF
        ORG NMI_ENTRY
nmi:
        PUSH AF
        PUSH HL
        LD HL,(ticks)
        INC HL
        LD (ticks),HL
        POP HL
        POP AF
        RETN

init:
        CALL screen_off
        CALL clear_memory
        ; The board has drawn no cell yet: a change of the tile bank lists them all.
        LD A,1
        LD (TILE_BANK),A
        XOR A
        LD (TILE_BANK),A
        CALL enter_attract
main_loop:
        CALL next_frame
        CALL game_frame
        JR main_loop

; One frame of the game: the keys, then the state's own frame.
game_frame:
        LD A,(keys)
        LD (keys_before),A
        LD A,(IN0)
        LD (keys),A
        LD HL,state_frames
        JP jump_to_state

state_frames:
        DEFW attract_frame      ; ST_ATTRACT
        DEFW play_frame         ; ST_PLAY
        DEFW snuffed_frame      ; ST_SNUFFED
        DEFW cleared_frame      ; ST_CLEARED
        DEFW over_frame         ; ST_OVER

        INCLUDE "attract.asm"
        INCLUDE "play.asm"
        INCLUDE "figures.asm"
        INCLUDE "screen.asm"

        IF $ > 0x6000
        .ERROR The program is larger than its 24 KB of ROM
        ENDIF
        DEFS 0x6000 - $,0xFF    ; the rest of the last ROM file

        INCLUDE "pellorin_picture.asm"  ; 0x6000-0x7FFF
        INCLUDE "pellorin_data.asm"     ; 0x8000-0xDFFF
        INCLUDE "pellorin_high.asm"     ; 0xF000-0xFFFF; RAM between is left zero in
                                        ; the image
