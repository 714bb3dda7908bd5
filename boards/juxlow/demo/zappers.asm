; Zappers: from the second level on, they enter at the right edge, drift left faster than
; any lane and bounce between the score lines, tumbling (turned half round and back).
; Touching one costs a ship. Sprite slots ZAPPER_SLOT on.

ZAPPER_X_START  EQU 4 * (56 + 4) ; window x 56, just right of the window
ZAPPER_CHANCE   EQU 6           ; of 256 per interrupt, for each free zapper
ZAPPER_REACH    EQU 11          ; quarter pixels apart, across and down, that touch

zapper_tick:
        LD IX,zappers
        LD B,0
zapper_next:
        LD A,(IX + ZAPPER_ON)
        OR A
        JR NZ,zapper_fly
        LD A,(mode)
        CP MODE_PLAY
        JR NZ,zapper_show
        CALL zappers_flying
        LD HL,zapper_max
        CP (HL)
        JR NC,zapper_show
        CALL random
        CP ZAPPER_CHANCE
        JR NC,zapper_show
        LD (IX + ZAPPER_X),ZAPPER_X_START
        CALL random
        AND 0xBF
        ADD A,SHIP_Y_MIN + 8
        LD (IX + ZAPPER_Y),A
        CALL random             ; down or up, one or two quarter pixels
        LD C,1
        BIT 1,A
        JR Z,zapper_slow
        INC C
zapper_slow:
        BIT 0,A
        LD A,C
        JR Z,zapper_down
        NEG
zapper_down:
        LD (IX + ZAPPER_DY),A
        LD (IX + ZAPPER_ON),1
        JR zapper_show
zapper_fly:
        LD A,(zapper_speed)
        LD C,A
        LD A,(IX + ZAPPER_X)
        SUB C
        JR C,zapper_gone
        LD (IX + ZAPPER_X),A
        LD A,(IX + ZAPPER_Y)
        ADD A,(IX + ZAPPER_DY)
        CP SHIP_Y_MIN
        JR C,zapper_bounce
        CP SHIP_Y_MAX + 1
        JR NC,zapper_bounce
        LD (IX + ZAPPER_Y),A
        JR zapper_show
zapper_bounce:
        LD A,(IX + ZAPPER_DY)
        NEG
        LD (IX + ZAPPER_DY),A
        JR zapper_show
zapper_gone:
        LD (IX + ZAPPER_ON),0
zapper_show:
        PUSH BC
        LD E,0
        LD A,(IX + ZAPPER_ON)
        OR A
        JR Z,zapper_put
        LD E,(IX + ZAPPER_Y)
zapper_put:
        LD D,(IX + ZAPPER_X)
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

; put_zapper: a zapper in sprite slot A at D, E, tumbling every eight interrupts, each
; slot in its own turn.
put_zapper:
        LD C,A
        LD A,(tick_count)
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
        SUB (IX + ZAPPER_X)
        JR NC,zapper_hits_across
        NEG
zapper_hits_across:
        CP ZAPPER_REACH
        JR NC,zapper_hits_miss
        LD A,(ship_y)
        SUB (IX + ZAPPER_Y)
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
