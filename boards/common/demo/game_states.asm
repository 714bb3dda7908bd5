; The frame of the games of Zoop Quarble and Zoop Trovel: the main loop's tick runs the
; routine of the current state, a state may end after a count of ticks, and two sound
; voices die away a step per interrupt.
;
; The including program defines, before it INCLUDEs this file:
;   state, state_timer      bytes of RAM: the current state (an index into
;                           state_table) and the ticks left in it
;   state_table             the routine of each state, a word each
;   level, MOST_LEVELS      the level (a byte of RAM) and the highest it counts to
;   start_level             the next level's start, after ST_CLEAR
;   enter_attract           the attract screen's start, after ST_OVER
;   voice_a, voice_b        bytes of RAM: the two voices' volumes (0 to 15)
;   SOUND_VOLUME_A, SOUND_VOLUME_B  their sound registers
;   score, lives, games     the score (3 bytes), lives and games started (bytes)
;   START_LIVES             the lives a game starts with
;   frame_count             a word of RAM: the interrupts counted
;   title_colours           four colour codes the title takes in turn
; and includes shift_random.asm.

; new_game: the score at 0, the lives and level 1 of a new game, one more game
; counted, and the random numbers seeded from the interrupt count of this moment (the
; press of '1').
new_game:
        CALL seed_random
        XOR A
        LD (score),A
        LD (score + 1),A
        LD (score + 2),A
        LD A,START_LIVES
        LD (lives),A
        LD A,1
        LD (level),A
        LD HL,games
        INC (HL)
        RET

; pressed: NZ once per press of the buttons B in the input byte A (active low), with
; the byte at HL noting while they are held.
pressed:
        AND B
        JR NZ,pr_released
        LD A,(HL)
        OR A
        JR NZ,pr_none
        INC (HL)                ; NZ
        RET
pr_released:
        XOR A
        LD (HL),A
pr_none:
        XOR A                   ; Z
        RET

; title_colour: A = the title's colour of the moment, the next of title_colours
; every sixteen interrupts. Uses DE, HL.
title_colour:
        LD A,(frame_count)
        RRCA
        RRCA
        RRCA
        RRCA
        AND 0x03
        LD E,A
        LD D,0
        LD HL,title_colours
        ADD HL,DE
        LD A,(HL)
        RET

; tick: one tick of the current state.
tick:
        LD A,(state)
        ADD A,A
        LD L,A
        LD H,0
        LD DE,state_table
        ADD HL,DE
        LD A,(HL)
        INC HL
        LD H,(HL)
        LD L,A
        JP (HL)

; enter_state: state A from now on, for B ticks where it counts them.
enter_state:
        LD (state),A
        LD A,B
        LD (state_timer),A
        RET

; clear_tick: the cleared level's pause; then the next level (the count stops at
; MOST_LEVELS, the levels go on).
clear_tick:
        LD HL,state_timer
        DEC (HL)
        RET NZ
        LD HL,level
        LD A,(HL)
        CP MOST_LEVELS
        JR NC,ct_same
        INC (HL)
ct_same:
        JP start_level

; over_tick: the game-over pause; then the attract screen.
over_tick:
        LD HL,state_timer
        DEC (HL)
        RET NZ
        JP enter_attract

; decay_voices: called by the interrupt handler; the two voices' volumes to their
; sound registers, each a step quieter for the next interrupt. Uses A.
decay_voices:
        LD A,(voice_a)
        LD (SOUND_VOLUME_A),A
        OR A
        JR Z,dv_b
        DEC A
        LD (voice_a),A
dv_b:
        LD A,(voice_b)
        LD (SOUND_VOLUME_B),A
        OR A
        RET Z
        DEC A
        LD (voice_b),A
        RET

; wait_ticks: waits for B interrupts.
wait_ticks:
        HALT
        DJNZ wait_ticks
        RET
