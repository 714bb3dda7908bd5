; The score line (score and spark meter) and the level line (ships left and level).

show_score:
        LD HL,score
        LD B,VISIBLE_SLOTS
        LD C,SCORE_PAIR
        JP print_score

; show_meter: ten cells at the right of the score line, one lit for each spark caught
; towards the next level. Cell j lies at video row 11 - j.
show_meter:
        LD A,(sparks_left)
        NEG
        ADD A,SPARKS_TO_LEVEL
        LD C,A                  ; cells lit
        LD HL,TILE_RAM + 32 * 11
        LD DE,-32
        LD B,SPARKS_TO_LEVEL
show_meter_cell:
        LD A,C
        OR A
        JR Z,show_meter_empty
        DEC C
        LD (HL),TILE_METER_LIT_UPPER
        INC L
        LD (HL),TILE_METER_LIT_LOWER
        JR show_meter_next
show_meter_empty:
        LD (HL),TILE_METER_EMPTY_UPPER
        INC L
        LD (HL),TILE_METER_EMPTY_LOWER
show_meter_next:
        DEC L
        ADD HL,DE
        DJNZ show_meter_cell
        RET

; show_lives: a ship for each one left, from the left of the level line.
show_lives:
        LD C,LEVEL_PAIR
        LD B,LIVES_AT_START
        LD E,VISIBLE_SLOTS
show_lives_ship:
        LD A,(lives)            ; a ship at position 14 - E while that is below lives
        ADD A,E
        SUB VISIBLE_SLOTS + 1
        LD A,OBJ_SHIP
        JR NC,show_lives_put
        XOR A
show_lives_put:
        PUSH DE
        PUSH BC
        CALL put_slot
        POP BC
        POP DE
        DEC E
        DJNZ show_lives_ship
        RET

show_level:
        LD A,(level)
        LD B,2
        LD C,LEVEL_PAIR
        JP print_bcd

level_text:
        DEFB "LEVEL", 0
