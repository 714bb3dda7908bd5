; Scores for the games of Zoop Quarble and Zoop Trovel: three bytes of packed BCD,
; lowest first, counting tens of points (a score's last digit is always 0), held at
; 99999 tens rather than wrapping; the high score of the session follows the score.
;
; The including program defines, before it INCLUDEs this file:
;   score, high_score   three bytes of RAM each

; add_tens: A (BCD) tens of points to the score. Uses everything but IX.
add_tens:
        LD E,A
        LD D,0
; add_points: DE (BCD, E the low byte) tens of points to the score.
add_points:
        LD HL,score
        LD A,(HL)
        ADD A,E
        DAA
        LD (HL),A
        INC HL
        LD A,(HL)
        ADC A,D
        DAA
        LD (HL),A
        INC HL
        LD A,(HL)
        ADC A,0
        DAA
        LD (HL),A
        CP 0x0A
        JR C,ap_best
        LD (HL),0x09            ; past 999990 points: held there
        DEC HL
        LD (HL),0x99
        DEC HL
        LD (HL),0x99
ap_best:
        ; The high score, if the score has passed it.
        LD HL,high_score + 2
        LD DE,score + 2
        LD B,3
ap_compare:
        LD A,(DE)
        CP (HL)
        RET C
        JR NZ,ap_new_best
        DEC HL
        DEC DE
        DJNZ ap_compare
        RET
ap_new_best:
        LD HL,score
        LD DE,high_score
        LD BC,3
        LDIR
        RET

; to_bcd: A (0 to 99) in BCD. Uses B, C.
to_bcd:
        LD B,0
tb_tens:
        SUB 10
        JR C,tb_done
        INC B
        JR tb_tens
tb_done:
        ADD A,10
        LD C,A
        LD A,B
        RLCA
        RLCA
        RLCA
        RLCA
        OR C
        RET
