; Sparklane, the Zoop Juxlow demo game: fly a little ship through lanes of drifting
; sparks and rocks, catching sparks and dodging rocks and tumbling zappers, and every
; ten sparks the lanes run faster.
;
; The board's own program ROM, 0x0000-0x3FFF. The non-maskable interrupt only counts;
; the main loop waits for it with HALT (which ends the board's 20 ms time slice) and
; then plays one step, so the game takes 50 steps a second of the board's time, and the
; board draws every third (the programs draw 50 frames a second, so as played a step is
; 1/150 s; 1/50 s with --true-clock). The title screen shows the name, what to catch and
; to avoid, the keys and the best score; '1' starts a game of three ships. The screen's
; lanes, paired, each carry sixteen slots of one object and scroll on their own (column
; scroll registers); the column colours tint them, level by level. The ship, the zappers,
; a burst and the sparkle of a caught spark are sprites, turned half round where they
; face or tumble. Random numbers are seeded from the step count when '1' is pressed, so
; the same keys at the same moments play the same game.

        INCLUDE "hardware.asm"
        INCLUDE "variables.asm"

        ORG 0x0000
reset:
        DI
        LD SP,STACK_TOP
        JP init

        IF $ > 0x0066
        .ERROR Code runs into the NMI entry at 0x0066
        ENDIF
        ORG 0x0066
nmi:
        PUSH AF
        PUSH HL
        LD HL,(tick_count)
        INC HL
        LD (tick_count),HL
        POP HL
        POP AF
        RETN

init:
        LD HL,VARS
        LD DE,VARS + 1
        LD BC,VARS_END - VARS - 1
        LD (HL),0
        LDIR
        LD HL,1
        LD (rng),HL
        CALL attract_enter
        LD A,1
        LD (IRQ_ENABLE),A
main_loop:
        HALT
        CALL read_keys
        LD A,(mode)
        ADD A,A
        LD E,A
        LD D,0
        LD HL,mode_steps
        ADD HL,DE
        LD A,(HL)
        INC HL
        LD H,(HL)
        LD L,A
        LD DE,main_loop
        PUSH DE
        JP (HL)

mode_steps:                     ; by mode
        DEFW attract_tick       ; MODE_ATTRACT
        DEFW play_tick          ; MODE_PLAY
        DEFW dying_tick         ; MODE_DYING
        DEFW over_tick          ; MODE_OVER

        INCLUDE "attract.asm"
        INCLUDE "play.asm"
        INCLUDE "levels.asm"
        INCLUDE "hud.asm"
        INCLUDE "ship.asm"
        INCLUDE "zappers.asm"
        INCLUDE "lanes.asm"
        INCLUDE "screen.asm"
        INCLUDE "text.asm"
        INCLUDE "input.asm"
        INCLUDE "random.asm"

        IF $ > 0x4000
        .ERROR The program is larger than its 16 KB of ROM
        ENDIF
        DEFS 0x4000 - $, 0xFF   ; the rest of the last ROM file

        INCLUDE "juxlow_data.asm"
