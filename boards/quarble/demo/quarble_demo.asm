; Peck Patch, the Zoop Quarble game: a chick pecks the grain that sprouts, ripens,
; grows old and turns to thorns across a hedged garden, while wasps bounce about and
; hunt it. The board's own program ROM, 0x0000-0x3FFF.
;
; It runs in interrupt mode 2, where the board chooses the handler by its port 0: the
; attract screen selects the one at 0x3000 (value 0xFA), which also cycles the title's
; colours, and a game selects the one at 0x008D (value 0xFC). Both count the
; interrupts and copy the input bytes; the main loop waits for each interrupt with
; HALT and runs one tick of the current state. A game's random numbers are seeded
; from the interrupt count at the press of '1', so a key script plays the same way
; every time.
;
; Work RAM: 0x4800 frame_count (word), 0x4802 state, 0x4806 the score and 0x4809 the
; session's high score (3 bytes BCD each, in tens of points), 0x480C lives,
; 0x480D level, 0x480E games started; hardware.asm has the rest.

        INCLUDE "hardware.asm"

        ORG 0x0000
reset:
        DI
        LD SP,STACK_TOP
        IM 2                    ; the board supplies the targets; I is not consulted
        JP init

        IF $ > 0x0038
        .ERROR Code runs into the restart at 0x0038
        ENDIF
        ORG 0x0038
restart_38:                     ; taken in interrupt modes 0 and 1, which the game never uses
        EI
        RETI

        IF $ > 0x0066
        .ERROR Code runs into the NMI entry at 0x0066
        ENDIF
        ORG 0x0066
nmi:
        RETN

        IF $ > PLAY_HANDLER
        .ERROR Code runs into the game's handler at 0x008D
        ENDIF
        ORG PLAY_HANDLER
play_handler:
        PUSH AF
        PUSH HL
        CALL count_interrupt
        CALL decay_voices
        POP HL
        POP AF
        EI
        RETI

init:
        LD HL,WORK_RAM          ; variables start at zero
        LD DE,WORK_RAM + 1
        LD BC,0x03FF
        LD (HL),0
        LDIR
        CALL hide_sprites
        CALL enter_attract
        EI
main_loop:
        HALT
        CALL tick
        JR main_loop

; The routine of each state, for tick (game_states.asm).
state_table:
        DEFW attract_tick       ; ST_ATTRACT
        DEFW play_tick          ; ST_PLAY
        DEFW stung_tick         ; ST_STUNG
        DEFW clear_tick         ; ST_CLEAR
        DEFW over_tick          ; ST_OVER

; Every interrupt: the count and the input bytes. Uses A, HL.
count_interrupt:
        LD HL,(frame_count)
        INC HL
        LD (frame_count),HL
        LD A,(IN0)
        LD (in0_copy),A
        LD A,(IN1)
        LD (in1_copy),A
        RET

; start_pressed: NZ once per press of '1', when the start bit of both input bytes
; has gone low.
start_pressed:
        LD A,(in0_copy)
        LD B,A
        LD A,(in1_copy)
        OR B
        LD B,1 << IN_START
        LD HL,start_held
        JP pressed

        INCLUDE "screen.asm"
        INCLUDE "../../common/demo/portrait_text.asm"
        INCLUDE "../../common/demo/tens_points.asm"
        INCLUDE "../../common/demo/shift_random.asm"
        INCLUDE "../../common/demo/game_states.asm"
        INCLUDE "attract.asm"
        INCLUDE "play.asm"
        INCLUDE "garden.asm"
        INCLUDE "wasps.asm"
        INCLUDE "text.asm"

        IF $ > ATTRACT_HANDLER
        .ERROR Code runs into the attract screen's handler at 0x3000
        ENDIF
        ORG ATTRACT_HANDLER
attract_handler:
        PUSH AF
        PUSH BC
        PUSH DE
        PUSH HL
        CALL count_interrupt
        CALL cycle_title
        CALL decay_voices
        POP HL
        POP DE
        POP BC
        POP AF
        EI
        RETI

        IF $ > 0x4000
        .ERROR The program is larger than its 16 KB of ROM
        ENDIF
        DEFS 0x4000 - $, 0xFF   ; the rest of the last ROM file
