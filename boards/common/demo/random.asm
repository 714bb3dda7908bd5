; Pseudo-random numbers for the demo games: a 16-bit xorshift (shifts 7, 9, 8) that
; runs through every state but 0 before it repeats. A game seeds it from its frame
; count when the player starts, so that the same keys at the same frames play the
; same game.
;
; The including program defines, before it INCLUDEs this file:
;   rng_state    a word of RAM

; HL = the seed: any value, 0 taken as 1.
seed_random:
        LD A,H
        OR L
        JR NZ,seed_nonzero
        INC L
seed_nonzero:
        LD (rng_state),HL
        RET

; A = the next random byte. Changes F and HL.
random:
        LD HL,(rng_state)
        LD A,H
        RRA
        LD A,L
        RRA
        XOR H
        LD H,A
        LD A,L
        RRA
        LD A,H
        RRA
        XOR L
        LD L,A
        XOR H
        LD H,A
        LD (rng_state),HL
        RET

; A = a random number below B (1 to 255): the high byte of a random byte times B.
; Changes F, C and HL.
random_below:
        CALL random
        PUSH DE
        LD E,A
        LD D,0
        LD HL,0
        LD A,B
        LD C,8
random_below_bit:
        ADD HL,HL
        RLA
        JR NC,random_below_next
        ADD HL,DE
random_below_next:
        DEC C
        JR NZ,random_below_bit
        LD A,H
        POP DE
        RET
