; The line along the top of the small-cell boards' demo games: the score's six digits
; from the left, the level's two, and an icon for each life left from the right, drawn
; with the 3 x 5 text of text.asm.
;
; The including program defines, before it INCLUDEs this file:
;   cell_address        B = window x, C = window y: HL = that video cell (changes AF)
;   SCORE_X, LEVEL_X    window cells of the score's and the level's first digit (row 0)
;   LIVES_X, ICON_Y     the first life icon's cell (the others every second cell left)
;   START_LIVES         the icons' places
;   T_LIFE, T_BLANK     a life's icon, and the blank tile
;   score, level_bcd, lives, number_text (score.asm), and
;   score_shown         six bytes of RAM: the score's digits on the screen

; The whole line, after the screen was cleared.
draw_top_line:
        LD HL,score_shown       ; nothing of the score is on the screen
        LD DE,score_shown + 1
        LD BC,6 - 1
        LD (HL),0xFF
        LDIR
        CALL draw_score
        CALL draw_level
        JP draw_lives

; The score's digits that changed.
draw_score:
        LD HL,score
        CALL number_to_text
        PUSH DE
        LD BC,SCORE_X * 256 + 0
        CALL cell_address
        POP DE
        LD BC,score_shown
        JP draw_text_changes

draw_level:
        LD DE,number_text
        LD A,(level_bcd)
        CALL bcd_to_text
        XOR A
        LD (DE),A
        LD BC,LEVEL_X * 256 + 0
        CALL cell_address
        LD DE,number_text
        JP draw_text

; A life is gone: Z set when none is left. Changes AF, BC, DE, HL.
lose_life:
        LD HL,lives
        DEC (HL)
        CALL draw_lives
        LD A,(lives)
        OR A
        RET

draw_lives:
        LD A,(lives)
        LD D,A
        LD BC,LIVES_X * 256 + ICON_Y
        LD E,START_LIVES
lives_icons:
        CALL cell_address
        LD A,D
        OR A
        LD A,T_BLANK
        JR Z,lives_icon
        LD A,T_LIFE
        DEC D
lives_icon:
        LD (HL),A
        DEC B
        DEC B
        DEC E
        JR NZ,lives_icons
        RET
