; The game's random numbers: a 16-bit xorshift generator (x ^= x << 7, x ^= x >> 9,
; x ^= x << 8), which runs through every state but 0. Play seeds it from the step count
; at the start press, so a game played with the same keys at the same moments runs the
; same way.

; random: A = the next random byte. Uses HL; keeps BC and DE.
random:
        PUSH DE
        LD HL,(rng)
        LD A,L                  ; x << 7: its low byte is bit 0 of x in bit 7,
        RRCA
        AND 0x80
        LD E,A
        LD A,H                  ; its high byte bit 0 of H in bit 7 and L shifted right
        RRA
        LD A,L
        RRA
        XOR H
        LD H,A
        LD A,E
        XOR L
        LD L,A
        LD A,H                  ; x >> 9: H shifted right, into the low byte
        SRL A
        XOR L
        LD L,A
        XOR H                   ; x << 8: L into the high byte
        LD H,A
        LD (rng),HL
        POP DE
        RET

; seed_random: the generator starts from HL (0, which it would never leave, becomes 1).
seed_random:
        LD A,H
        OR L
        JR NZ,seed_random_set
        INC L
seed_random_set:
        LD (rng),HL
        RET
