; The wasps, sprite slots 3 to 6. Bouncers fly straight and turn at the fence;
; hunters home in on the chick. The level says how many fly, how many of them hunt
; (the last ones) and how fast: pace bytes whose bit n gives a bouncer or a hunter a
; pixel's step on the ticks n mod 8.

; start_wasps: the level's wasps at their starts.
start_wasps:
        LD IX,wasps
        LD HL,wasp_starts
        LD A,(wasp_count)
        LD B,A
        LD A,(hunter_count)
        NEG
        ADD A,B
        LD C,A                  ; C: bouncers, the first ones
        LD D,0                  ; D: the wasp's number
sw_next:
        LD A,D
        CP B
        LD A,WASP_NONE
        JR NC,sw_kind
        LD A,D
        CP C
        LD A,WASP_BOUNCER
        JR C,sw_kind
        LD A,WASP_HUNTER
sw_kind:
        LD (IX+WASP_KIND),A
        LD A,(HL)
        LD (IX+WASP_X),A
        INC HL
        LD A,(HL)
        LD (IX+WASP_Y),A
        INC HL
        LD A,(HL)
        LD (IX+WASP_DX),A
        INC HL
        LD A,(HL)
        LD (IX+WASP_DY),A
        INC HL
        PUSH DE
        LD DE,WASP_SIZE
        ADD IX,DE
        POP DE
        INC D
        LD A,D
        CP WASPS
        JR NZ,sw_next
        JP place_wasps

; move_wasps: one tick of every wasp's flight.
move_wasps:
        LD A,(frame_count)
        AND 0x07
        LD B,A
        LD A,1
        INC B
mw_bit:                         ; A: the bit of this tick in the pace bytes
        DEC B
        JR Z,mw_go
        ADD A,A
        JR mw_bit
mw_go:
        LD C,A
        LD IX,wasps
        LD B,WASPS
mw_next:
        PUSH BC
        LD A,(IX+WASP_KIND)
        CP WASP_BOUNCER
        JR NZ,mw_hunter
        LD A,(bouncer_pace)
        AND C
        CALL NZ,bounce_step
        JR mw_done
mw_hunter:
        CP WASP_HUNTER
        JR NZ,mw_done
        LD A,(hunter_pace)
        AND C
        CALL NZ,hunt_step
mw_done:
        LD DE,WASP_SIZE
        ADD IX,DE
        POP BC
        DJNZ mw_next
        RET

; bounce_step: the wasp at IX one pixel on along each axis, turning at the fence.
bounce_step:
        LD A,(IX+WASP_X)
        ADD A,(IX+WASP_DX)
        CP GARDEN_LEFT
        JR C,bs_turn_x
        CP GARDEN_RIGHT + 1
        JR C,bs_x
bs_turn_x:
        LD A,(IX+WASP_DX)
        NEG
        LD (IX+WASP_DX),A
        ADD A,(IX+WASP_X)
bs_x:
        LD (IX+WASP_X),A
        LD A,(IX+WASP_Y)
        ADD A,(IX+WASP_DY)
        CP GARDEN_TOP
        JR C,bs_turn_y
        CP GARDEN_BOTTOM + 1
        JR C,bs_y
bs_turn_y:
        LD A,(IX+WASP_DY)
        NEG
        LD (IX+WASP_DY),A
        ADD A,(IX+WASP_Y)
bs_y:
        LD (IX+WASP_Y),A
        RET

; hunt_step: the wasp at IX one pixel nearer the chick along each axis.
hunt_step:
        LD A,(chick_x)
        SUB (IX+WASP_X)
        JR Z,hs_y
        LD A,1
        JR NC,hs_move_x
        LD A,-1
hs_move_x:
        LD (IX+WASP_DX),A       ; it faces the way it flies
        ADD A,(IX+WASP_X)
        LD (IX+WASP_X),A
hs_y:
        LD A,(chick_y)
        SUB (IX+WASP_Y)
        RET Z
        LD A,1
        JR NC,hs_move_y
        LD A,-1
hs_move_y:
        ADD A,(IX+WASP_Y)
        LD (IX+WASP_Y),A
        RET

; place_wasps: slots 3 to 6 from the wasps, wings beating, facing the way they fly.
place_wasps:
        LD IX,wasps
        LD B,3
pw_next:
        LD A,(IX+WASP_KIND)
        OR A
        JR NZ,pw_show
        CALL hide_slot
        JR pw_done
pw_show:
        CP WASP_HUNTER
        LD A,C_WASP
        JR NZ,pw_colour
        LD A,C_HUNTER
pw_colour:
        PUSH AF
        CALL wing_attribute
        BIT 7,(IX+WASP_DX)
        JR Z,pw_right
        OR FLIP_MIRROR_X
pw_right:
        LD C,A
        LD D,(IX+WASP_X)
        LD E,(IX+WASP_Y)
        POP AF
        CALL place_sprite
pw_done:
        LD DE,WASP_SIZE
        ADD IX,DE
        INC B
        LD A,B
        CP 3 + WASPS
        JR NZ,pw_next
        RET

; wing_attribute: A = the attribute of a wasp, its wings up or down by turns every
; eight interrupts.
wing_attribute:
        LD A,(frame_count)
        AND 0x08
        RRCA                    ; 0x04 is one code, shifted by 2: code 8 or 9
        ADD A,S_WASP << 2
        RET

; wasp_stings: carry if a wasp is within ten pixels of the chick along both axes.
wasp_stings:
        LD IX,wasps
        LD B,WASPS
ws_next:
        LD A,(IX+WASP_KIND)
        OR A
        JR Z,ws_miss
        LD A,(chick_x)
        SUB (IX+WASP_X)
        JR NC,ws_x
        NEG
ws_x:
        CP 10
        JR NC,ws_miss
        LD A,(chick_y)
        SUB (IX+WASP_Y)
        JR NC,ws_y
        NEG
ws_y:
        CP 10
        RET C
ws_miss:
        LD DE,WASP_SIZE
        ADD IX,DE
        DJNZ ws_next
        OR A                    ; no carry
        RET
