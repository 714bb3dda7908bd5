; Pseudo-random numbers for the games of Zoop Quarble and Zoop Trovel: a 16-bit shift
; register with feedback (taps 16, 14, 13, 11), stepped eight times for each byte. A
; game seeds it from the interrupt count at the press of '1', so a key script plays
; the same way every time.
;
; The including program defines, before it INCLUDEs this file:
;   frame_count  a word of RAM: the interrupts counted
;   seed         a word of RAM: the register

; seed_random: the seed from frame_count; never 0, where the register would stay.
seed_random:
        LD HL,(frame_count)
        LD A,H
        XOR 0xB5
        LD H,A
        OR L
        JR NZ,sr_keep
        LD L,1
sr_keep:
        LD (seed),HL
        RET

; random: A = the next byte. Uses B, HL.
random:
        LD HL,(seed)
        LD B,8
rn_step:
        SRL H
        RR L
        JR NC,rn_no_tap
        LD A,H
        XOR 0xB4
        LD H,A
rn_no_tap:
        DJNZ rn_step
        LD (seed),HL
        LD A,L
        RET
