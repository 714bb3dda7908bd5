; The frame, the states and the inputs of the demo games of the small-cell boards, whose
; board draws a frame at every second interrupt and whose interrupt handler counts them.
;
; The including program defines, before it INCLUDEs this file:
;   WORK_RAM, WORK_RAM_USED  the RAM of its variables, cleared at reset
;   SPRITES, SPRITE_SLOTS, SPRITE_BYTES, SLOTS_USED  the sprite table, and the slots
;                       the game uses
;   IRQ_ENABLE          the board's interrupt latch: 0 off, 1 on
;   VIDEO_RAM, VIDEO_CELLS, T_BLANK  video RAM and the blank tile
;   START_LIVES         the lives a game starts with
;   ticks, frames       words of RAM: interrupts taken (the handler counts them) and
;                       frames played
;   keys, keys_before   bytes of RAM: an input byte this frame and the frame before
;   state, state_timer  bytes of RAM: the game's state and the frames left in it
;   level, level_bcd    bytes of RAM: the level, and the same in BCD for the screen
;   LAST_LEVEL          the highest level, at most 99
;   lives, and score (score.asm)

; At reset: every variable 0, every sprite slot empty. Changes AF, BC, DE, HL.
clear_memory:
        XOR A
        LD HL,WORK_RAM
        LD DE,WORK_RAM + 1
        LD BC,WORK_RAM_USED - 1
        LD (HL),A
        LDIR
        LD HL,SPRITES
        LD DE,SPRITES + 1
        LD BC,SPRITE_SLOTS * SPRITE_BYTES - 1
        LD (HL),A
        LDIR
        RET

; The interrupt latch off: no interrupt and no frame until screen_on, so that a screen
; drawn between the two is shown at once. Changes A.
screen_off:
        XOR A
        LD (IRQ_ENABLE),A
        RET

screen_on:
        LD A,1
        LD (IRQ_ENABLE),A
        RET

; Changes BC, DE, HL.
clear_screen:
        LD HL,VIDEO_RAM
        LD DE,VIDEO_RAM + 1
        LD BC,VIDEO_CELLS - 1
        LD (HL),T_BLANK
        LDIR
        RET

; The game's sprite slots empty. Changes BC, DE, HL.
clear_sprites:
        LD HL,SPRITES
        LD DE,SPRITES + 1
        LD BC,SLOTS_USED * SPRITE_BYTES - 1
        LD (HL),0
        LDIR
        RET

; '1' pressed: the frame count seeds the random numbers, and the score, the lives and
; the level start afresh. Changes AF, HL.
new_game:
        LD HL,(frames)
        CALL seed_random
        XOR A
        LD (score),A
        LD (score + 1),A
        LD (score + 2),A
        LD A,START_LIVES
        LD (lives),A
        LD A,1
        LD (level),A
        LD (level_bcd),A
        RET

; Waits for the next frame the board draws: every second interrupt (the board draws
; just before the interrupt that makes ticks even). frames counts it. Changes AF, HL.
next_frame:
        HALT                    ; the slice ends; the interrupt returns after the HALT
        LD A,(ticks)
        RRCA
        JR C,next_frame
        LD HL,(frames)
        INC HL
        LD (frames),HL
        RET

; HL -> a table of addresses, one a state: jumps to the state's.
jump_to_state:
        LD A,(state)
        ADD A,A
        LD E,A
        LD D,0
        ADD HL,DE
        LD E,(HL)
        INC HL
        LD D,(HL)
        EX DE,HL
        JP (HL)

; A = the keys pressed since the last frame. Changes B.
keys_pressed:
        LD A,(keys_before)
        CPL
        LD B,A
        LD A,(keys)
        AND B
        RET

; B = a state, C = the frames it lasts: the game is in it from the next frame.
; Changes A.
enter_state:
        LD A,B
        LD (state),A
        LD A,C
        LD (state_timer),A
        RET

; Z set when the state's frames have run out; else one is gone. Changes AF, HL.
count_down:
        LD HL,state_timer
        DEC (HL)
        RET

; The next level, up to LAST_LEVEL. Changes AF, HL.
next_level:
        LD HL,level
        LD A,(HL)
        CP LAST_LEVEL
        RET NC                  ; the two digits on the screen go no higher
        INC (HL)
        LD A,(level_bcd)
        ADD A,1
        DAA
        LD (level_bcd),A
        RET

; A = |A| for A from -127 to 127.
absolute:
        OR A
        RET P
        NEG
        RET
