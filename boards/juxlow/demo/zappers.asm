; Zappers: from the second level on, they enter at the right edge, drift left faster than
; any lane and bounce between the score lines, tumbling (turned half round and back).
; Touching one costs a ship. Sprite slots ZAPPER_SLOT on; positions in 1/256 quarter
; pixels, so that they move at any speed.

ZAPPER_X_START  EQU 4 * (56 + 4) ; window x 56, just right of the window
ZAPPER_CHANCE   EQU 2           ; of 256 per step, for each free zapper
ZAPPER_REACH    EQU 11          ; quarter pixels apart, across and down, that touch
ZAPPER_DRIFT    EQU 0x40        ; 1/256 quarter pixels per step, down or up, once or twice

zapper_tick:
        LD IX,zappers
        LD B,0
zapper_next:
        LD A,(IX + ZAPPER_ON)
        OR A
        JR NZ,zapper_fly
        LD A,(mode)
        CP MODE_PLAY
        JP NZ,zapper_show
        CALL zappers_flying
        LD HL,zapper_max
        CP (HL)
        JP NC,zapper_show
        CALL random
        CP ZAPPER_CHANCE
        JR NC,zapper_show
        LD (IX + ZAPPER_X),0
        LD (IX + ZAPPER_X + 1),ZAPPER_X_START
        CALL random
        AND 0xBF
        ADD A,SHIP_Y_MIN + 8
        LD (IX + ZAPPER_Y),0
        LD (IX + ZAPPER_Y + 1),A
        CALL random             ; down or up, once or twice the drift
        LD HL,ZAPPER_DRIFT
        BIT 1,A
        JR Z,zapper_slow
        ADD HL,HL
zapper_slow:
        BIT 0,A
        JR Z,zapper_down
        EX DE,HL
        LD HL,0
        OR A
        SBC HL,DE
zapper_down:
        LD (IX + ZAPPER_DY),L
        LD (IX + ZAPPER_DY + 1),H
        LD (IX + ZAPPER_ON),1
        JR zapper_show
zapper_fly:
        LD HL,(zapper_speed)
        LD A,(IX + ZAPPER_X)
        SUB L
        LD (IX + ZAPPER_X),A
        LD A,(IX + ZAPPER_X + 1)
        SBC A,H
        JR C,zapper_gone
        LD (IX + ZAPPER_X + 1),A
        LD A,(IX + ZAPPER_Y)
        ADD A,(IX + ZAPPER_DY)
        LD L,A
        LD A,(IX + ZAPPER_Y + 1)
        ADC A,(IX + ZAPPER_DY + 1)
        CP SHIP_Y_MIN
        JR C,zapper_bounce
        CP SHIP_Y_MAX + 1
        JR NC,zapper_bounce
        LD (IX + ZAPPER_Y),L
        LD (IX + ZAPPER_Y + 1),A
        JR zapper_show
zapper_bounce:
        XOR A
        SUB (IX + ZAPPER_DY)
        LD (IX + ZAPPER_DY),A
        LD A,0
        SBC A,(IX + ZAPPER_DY + 1)
        LD (IX + ZAPPER_DY + 1),A
        JR zapper_show
zapper_gone:
        LD (IX + ZAPPER_ON),0
zapper_show:
        PUSH BC
        LD E,0
        LD A,(IX + ZAPPER_ON)
        OR A
        JR Z,zapper_put
        LD E,(IX + ZAPPER_Y + 1)
zapper_put:
        LD D,(IX + ZAPPER_X + 1)
        LD A,B
        ADD A,ZAPPER_SLOT
        CALL put_zapper
        POP BC
        LD DE,ZAPPER_SIZE
        ADD IX,DE
        INC B
        LD A,B
        CP ZAPPERS
        JP NZ,zapper_next
        RET

; put_zapper: a zapper in sprite slot A at D, E, tumbling every sixteen steps, each
; slot in its own turn.
put_zapper:
        LD C,A
        LD A,(tick_count)
        RRCA
        RRCA
        RRCA
        RRCA
        ADD A,C
        AND 1
        LD B,OBJ_ZAPPER
        JR Z,put_zapper_upright
        LD B,OBJ_ZAPPER + TURNED
put_zapper_upright:
        LD A,C
        LD C,FIELD_RED
        JP put_sprite

; zappers_flying: A = how many zappers fly. Keeps BC.
zappers_flying:
        PUSH BC
        LD HL,zappers + ZAPPER_ON
        LD DE,ZAPPER_SIZE
        LD BC,ZAPPERS * 256
zappers_flying_count:
        LD A,(HL)
        ADD A,C
        LD C,A
        ADD HL,DE
        DJNZ zappers_flying_count
        LD A,C
        POP BC
        RET

; zapper_hits: carry set when a flying zapper touches the ship.
zapper_hits:
        LD IX,zappers
        LD B,ZAPPERS
zapper_hits_next:
        LD A,(IX + ZAPPER_ON)
        OR A
        JR Z,zapper_hits_miss
        LD A,(ship_x)
        SUB (IX + ZAPPER_X + 1)
        JR NC,zapper_hits_across
        NEG
zapper_hits_across:
        CP ZAPPER_REACH
        JR NC,zapper_hits_miss
        LD A,(ship_y)
        SUB (IX + ZAPPER_Y + 1)
        JR NC,zapper_hits_down
        NEG
zapper_hits_down:
        CP ZAPPER_REACH
        RET C
zapper_hits_miss:
        LD DE,ZAPPER_SIZE
        ADD IX,DE
        DJNZ zapper_hits_next
        OR A
        RET
