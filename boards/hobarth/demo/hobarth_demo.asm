; Glowbug, Zoop Hobarth's own game: a glowbug flies over a night garden to light every
; bud while spiders hunt it, and a flash of its light stuns the spiders near it.
;
; The board's program ROM, 0x0000-0x3FFF. The board interrupts at the end of every
; slice while its latch is set, and draws a frame at every second interrupt; the
; handler only counts, and the main loop plays one frame of the game after each
; frame drawn. The screen is redrawn whole (a new level, the attract screen) with the
; latch off, so that no half-drawn picture is shown.
;
; The attract screen names the game, shows the keys and the session's high score, and
; lets the arrows fly the glowbug (Ctrl flashes) in a strip at its foot; '1' starts.
; Each level the garden has more buds to light, more spiders, faster and keener to
; chase, and the night's colours change (the palette bank); three flashes a level and
; three lives a game. A bud lit is 10 points, a level 100.
;
; Work RAM 0x4000-0x40FF holds the variables (hardware.asm lists them): 0x400C the
; score and 0x4010 the high score, three BCD bytes each, lowest first; 0x4014 the lives
; left, 0x4015 the level, 0x4004 the state (0 attract, 1 play, 2 caught, 3 level done,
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
        LD A,T_TEXT
        LD (text_base),A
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
        LD A,(buttons)
        LD (buttons_before),A
        LD A,(IN1)
        LD (buttons),A
        LD HL,state_frames
        JP jump_to_state

state_frames:
        DEFW attract_frame      ; ST_ATTRACT
        DEFW play_frame         ; ST_PLAY
        DEFW caught_frame       ; ST_CAUGHT
        DEFW cleared_frame      ; ST_CLEARED
        DEFW over_frame         ; ST_OVER

; Z clear when '1' was pressed since the last frame.
start_pressed:
        LD A,(buttons_before)
        CPL
        LD B,A
        LD A,(buttons)
        AND B
        BIT IN1_ONE,A
        RET

        INCLUDE "attract.asm"
        INCLUDE "play.asm"
        INCLUDE "spiders.asm"
        INCLUDE "screen.asm"
        INCLUDE "../../common/demo/game.asm"
        INCLUDE "../../common/demo/top_line.asm"
        INCLUDE "../../common/demo/text.asm"
        INCLUDE "../../common/demo/random.asm"
        INCLUDE "../../common/demo/score.asm"

        IF $ > 0x4000
        .ERROR The program is larger than its 16 KB of ROM
        ENDIF
        DEFS 0x4000 - $, 0xFF   ; the rest of the last ROM file

        INCLUDE "hobarth_table.asm"
