; Scores for the demo games: six decimal digits in three bytes of packed BCD, lowest
; byte first, added with DAA and held at 999999 rather than wrapping.
;
; The including program defines, before it INCLUDEs this file:
;   score, high_score   three bytes of RAM each
;   number_text         seven bytes of RAM: six digits and the 0 that ends them

; Adds BC (four BCD digits, B the higher two) to the score. Changes AF, HL.
add_score:
        LD HL,score
        LD A,(HL)
        ADD A,C
        DAA
        LD (HL),A
        INC HL
        LD A,(HL)
        ADC A,B
        DAA
        LD (HL),A
        INC HL
        LD A,(HL)
        ADC A,0
        DAA
        LD (HL),A
        RET NC
        LD A,0x99                   ; past 999999: hold there
        LD (HL),A
        DEC HL
        LD (HL),A
        DEC HL
        LD (HL),A
        RET

; The score becomes the high score when it is higher. Changes AF, BC, DE, HL.
keep_high_score:
        LD HL,score + 2
        LD DE,high_score + 2
        LD B,3
high_compare:
        LD A,(DE)
        CP (HL)
        JR C,high_take              ; the high score's digits are lower
        RET NZ                      ; higher: keep it
        DEC HL
        DEC DE
        DJNZ high_compare
        RET                         ; the same
high_take:
        LD HL,score
        LD DE,high_score
        LD BC,3
        LDIR
        RET

; HL -> three BCD bytes, lowest first: number_text = their six digits. Leaves DE ->
; number_text. Changes AF, B, HL.
number_to_text:
        INC HL
        INC HL
        LD DE,number_text
        LD B,3
number_digits:
        LD A,(HL)
        CALL bcd_to_text
        DEC HL
        DJNZ number_digits
        XOR A
        LD (DE),A
        LD DE,number_text
        RET

; A = a BCD byte: its two digits at DE, which moves on past them. Changes AF.
bcd_to_text:
        PUSH AF
        RRCA
        RRCA
        RRCA
        RRCA
        CALL digit_to_text
        POP AF
digit_to_text:
        AND 0x0F
        ADD A,'0'
        LD (DE),A
        INC DE
        RET
