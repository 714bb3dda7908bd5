; The game's random numbers: a 16-bit Galois shift register (taps 0xB400), stepped eight
; times for each byte. Play seeds it from the interrupt count at the start press, so a
; game played with the same keys at the same moments runs the same way.

; random: A = the next random byte. Uses HL; keeps BC and DE.
random:
        PUSH BC
        LD HL,(rng)
        LD B,8
random_step:
        SRL H
        RR L
        JR NC,random_no_tap
        LD A,H
        XOR 0xB4
        LD H,A
random_no_tap:
        DJNZ random_step
        LD (rng),HL
        LD A,L
        POP BC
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
