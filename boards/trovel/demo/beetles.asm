; The beetles, sprite slots 3 to 6. Each crawls to a lantern alight, picked at random,
; and douses it, then makes for another; with none alight it crawls after the
; explorer. The level says how many crawl and how fast: a pace byte whose bit n gives
; a beetle its step on the ticks n mod 8.

; start_beetles: the level's beetles at their starts, each making for the explorer
; until a lantern is lit.
start_beetles:
        LD IX,beetles
        LD HL,beetle_starts
        LD A,(beetle_count)
        LD C,A
        LD B,0                  ; B: the beetle's number
sb_next:
        LD A,B
        CP C
        LD A,0
        JR NC,sb_on
        INC A
sb_on:
        LD (IX+BEETLE_ON),A
        LD A,(HL)
        LD (IX+BEETLE_X),A
        INC HL
        LD A,(HL)
        LD (IX+BEETLE_Y),A
        INC HL
        LD (IX+BEETLE_TARGET),TARGET_EXPLORER
        LD (IX+BEETLE_FLIP),0
        LD DE,BEETLE_SIZE
        ADD IX,DE
        INC B
        LD A,B
        CP BEETLES
        JR NZ,sb_next
        JP place_beetles

; move_beetles: one tick of every beetle.
move_beetles:
        LD A,(frame_count)
        AND 0x07
        LD B,A
        LD A,1
        INC B
mb_bit:                         ; A: the bit of this tick in the pace byte
        DEC B
        JR Z,mb_go
        ADD A,A
        JR mb_bit
mb_go:
        LD HL,beetle_pace
        AND (HL)
        RET Z                   ; no step on this tick
        LD IX,beetles
        LD B,BEETLES
mb_next:
        PUSH BC
        LD A,(IX+BEETLE_ON)
        OR A
        CALL NZ,crawl
        LD DE,BEETLE_SIZE
        ADD IX,DE
        POP BC
        DJNZ mb_next
        RET

; crawl: the beetle at IX one pixel nearer its mark along each axis; on a lantern
; alight it douses it.
crawl:
        CALL check_target
        CALL target_point       ; D, E: where it is going
        LD A,D
        SUB (IX+BEETLE_X)
        JR Z,cr_y
        LD A,1
        LD (IX+BEETLE_FLIP),0
        JR NC,cr_x
        LD A,-1
        LD (IX+BEETLE_FLIP),FLIP_MIRROR_X
cr_x:
        ADD A,(IX+BEETLE_X)
        LD (IX+BEETLE_X),A
cr_y:
        LD A,E
        SUB (IX+BEETLE_Y)
        JR Z,cr_moved
        LD A,1
        JR NC,cr_move_y
        LD A,-1
cr_move_y:
        ADD A,(IX+BEETLE_Y)
        LD (IX+BEETLE_Y),A
cr_moved:
        LD A,(IX+BEETLE_TARGET)
        CP TARGET_EXPLORER
        RET Z
        LD A,(IX+BEETLE_X)
        CP D
        RET NZ
        LD A,(IX+BEETLE_Y)
        CP E
        RET NZ
        ; On the lantern: out it goes.
        LD A,(IX+BEETLE_TARGET)
        PUSH IX
        CALL lantern_at
        XOR A
        CALL set_lantern
        POP IX
        LD A,0x0C
        LD (voice_b),A
        LD A,0x02
        LD (SOUND_PITCH_B),A
        PUSH IX
        CALL pick_lit
        POP IX
        LD (IX+BEETLE_TARGET),A
        RET

; check_target: a beetle making for a lantern that is dark now, or for the explorer
; while a lantern is alight, picks again.
check_target:
        LD A,(IX+BEETLE_TARGET)
        CP TARGET_EXPLORER
        JR Z,ct_explorer
        PUSH IX
        CALL lantern_at
        BIT 0,(IX+LANTERN_LIT)
        POP IX
        RET NZ
        JR ct_pick
ct_explorer:
        LD A,(lit)
        OR A
        RET Z
ct_pick:
        PUSH IX
        CALL pick_lit
        POP IX
        LD (IX+BEETLE_TARGET),A
        RET

; target_point: D, E = where the beetle at IX is going: its lantern, or the explorer.
target_point:
        LD A,(IX+BEETLE_TARGET)
        CP TARGET_EXPLORER
        JR NZ,tp_lantern
        LD A,(explorer_x)
        LD D,A
        LD A,(explorer_y)
        LD E,A
        RET
tp_lantern:
        PUSH IX
        CALL lantern_at
        LD A,(IX+LANTERN_SX)
        ADD A,A
        ADD A,A
        ADD A,A
        LD D,A
        LD A,(IX+LANTERN_SY)
        ADD A,A
        ADD A,A
        ADD A,A
        LD E,A
        POP IX
        RET

; place_beetles: slots 3 to 6 from the beetles, their legs moving by turns.
place_beetles:
        LD IX,beetles
        LD B,3
pb_next:
        LD A,(IX+BEETLE_ON)
        OR A
        JR NZ,pb_show
        CALL hide_slot
        JR pb_done
pb_show:
        CALL leg_attribute
        OR (IX+BEETLE_FLIP)
        LD C,A
        LD D,(IX+BEETLE_X)
        LD E,(IX+BEETLE_Y)
        LD A,C_RED
        CALL place_sprite
pb_done:
        LD DE,BEETLE_SIZE
        ADD IX,DE
        INC B
        LD A,B
        CP 3 + BEETLES
        JR NZ,pb_next
        RET

; leg_attribute: A = the attribute of a beetle facing right, its two frames by turns
; every sixteen interrupts.
leg_attribute:
        LD A,(frame_count)
        RRCA
        RRCA
        AND 0x04
        ADD A,S_BEETLE << 2
        RET

; beetle_catches: carry if a beetle is within CATCH_REACH of the explorer along both
; axes.
beetle_catches:
        LD IX,beetles
        LD B,BEETLES
bc_next:
        LD A,(IX+BEETLE_ON)
        OR A
        JR Z,bc_miss
        LD A,(explorer_x)
        SUB (IX+BEETLE_X)
        JR NC,bc_x
        NEG
bc_x:
        CP CATCH_REACH
        JR NC,bc_miss
        LD A,(explorer_y)
        SUB (IX+BEETLE_Y)
        JR NC,bc_y
        NEG
bc_y:
        CP CATCH_REACH
        RET C
bc_miss:
        LD DE,BEETLE_SIZE
        ADD IX,DE
        DJNZ bc_next
        OR A
        RET
