; Lantern Keep, the Zoop Trovel game: an explorer lights the lanterns of a cellar with
; Ctrl while beetles crawl to each lit one to douse it, and must have them all alight
; at once before the oil runs out. The board's own program ROM, 0x0000-0x7FFF.
;
; It starts with the board's interrupt-enable latch at 0, draws its attract screen,
; then sets the latch: from then on the board interrupts at every slice end whatever
; DI or EI the program executed, and the handler at 0x0038 counts the interrupts and
; copies the input bytes. The main loop waits for each interrupt with HALT and runs one
; tick of the current state. Every second level's cellar is drawn in tile bank 1
; (stone walls): the bank is set while its cells are drawn and put back to bank 0
; once a frame has shown them, so the cells keep the bank they were drawn in. A
; game's random numbers are seeded from the interrupt count at the press of '1', so a
; key script plays the same way every time.
;
; Work RAM: 0x8800 frame_count (word), 0x8802 state, 0x8806 the score and 0x8809 the
; session's high score (3 bytes BCD each, in tens of points), 0x880C lives,
; 0x880D level, 0x880E games started; hardware.asm has the rest. Texts and tables come
; from the file ic105 at 0xA000.

        INCLUDE "hardware.asm"

        ORG 0x0000
reset:
        DI
        LD SP,STACK_TOP
        IM 1
        JP init

        IF $ > 0x0038
        .ERROR Code runs into the interrupt entry at 0x0038
        ENDIF
        ORG 0x0038
interrupt:                      ; every slice end while IRQ_ENABLE is non-zero
        PUSH AF
        PUSH HL
        LD HL,(frame_count)
        INC HL
        LD (frame_count),HL
        LD A,(IN0)
        LD (in0_copy),A
        LD A,(IN1)
        LD (in1_copy),A
        CALL decay_voices
        POP HL
        POP AF
        RET                     ; no EI: the board does not ask the flip-flop

init:
        XOR A
        LD (IRQ_ENABLE),A       ; no interrupts and no frames while the screen is set up
        LD (TILE_BANK),A
        LD HL,WORK_RAM          ; variables start at zero
        LD DE,WORK_RAM + 1
        LD BC,0x00FF
        LD (HL),0
        LDIR
        CALL hide_sprites
        CALL enter_attract
        LD A,1
        LD (IRQ_ENABLE),A       ; from here on every slice end interrupts
main_loop:
        HALT
        CALL tick
        JR main_loop

; The routine of each state, for tick (game_states.asm).
state_table:
        DEFW attract_tick       ; ST_ATTRACT
        DEFW play_tick          ; ST_PLAY
        DEFW caught_tick        ; ST_CAUGHT
        DEFW clear_tick         ; ST_CLEAR
        DEFW over_tick          ; ST_OVER

; start_pressed: NZ once per press of '1'.
start_pressed:
        LD A,(in1_copy)
        LD B,1 << IN1_ONE
        LD HL,start_held
        JP pressed

; ctrl_pressed: NZ once per press of Ctrl.
ctrl_pressed:
        LD A,(in0_copy)
        LD B,1 << IN0_CTRL
        LD HL,ctrl_held
        JP pressed

        INCLUDE "screen.asm"
        INCLUDE "../../common/demo/portrait_text.asm"
        INCLUDE "../../common/demo/tens_points.asm"
        INCLUDE "../../common/demo/shift_random.asm"
        INCLUDE "../../common/demo/game_states.asm"
        INCLUDE "attract.asm"
        INCLUDE "play.asm"
        INCLUDE "lanterns.asm"
        INCLUDE "beetles.asm"

        IF $ > 0x8000
        .ERROR The program is larger than its 32 KB of ROM
        ENDIF
        DEFS 0x8000 - $, 0xFF   ; the rest of the last ROM file

        INCLUDE "trovel_data.asm"       ; ic92 and ic105, 0x8000-0xBFFF
