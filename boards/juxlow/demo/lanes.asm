; The lane pairs: their scroll and colour registers, the slots they carry, and the new
; objects that enter them at the hidden right edge.

; set_lane: lane pair C still at position A (quarter pixels), registers written; its speed
; is 0, so it stays where it is. Keeps BC.
set_lane:
        LD DE,0
        PUSH BC
        LD B,KIND_STILL
        CALL set_lane_moving
        POP BC
        RET

; set_lane_moving: lane pair C at position A (quarter pixels), speed DE, kind B.
; Keeps BC.
set_lane_moving:
        PUSH AF
        CALL lane_record
        LD (HL),0               ; LANE_POS: no fraction,
        INC L
        POP AF
        LD (HL),A               ; A quarter pixels
        INC L
        PUSH AF
        XOR A                   ; LANE_STEP: minus the speed
        SUB E
        LD (HL),A
        INC L                   ; (keeps the borrow)
        SBC A,A
        SUB D
        LD (HL),A
        INC L
        POP AF
        PUSH AF
        CALL edge_slot
        LD (HL),A               ; LANE_EDGE: the slot now at the edge counts as filled
        INC L
        LD (HL),B               ; LANE_KIND
        POP AF
; show_lane_scroll: position A (quarter pixels) on both columns of lane pair C.
show_lane_scroll:
        RLCA
        RLCA
        RLCA
        RLCA
        LD H,COLUMN_PAGE
        PUSH AF
        LD A,C
        ADD A,A
        ADD A,A
        LD L,A
        POP AF
        LD (HL),A
        INC L
        INC L
        LD (HL),A
        RET

; lane_record: HL = the record of lane pair C. Keeps A.
lane_record:
        PUSH AF
        LD A,C
        ADD A,A
        ADD A,A
        ADD A,A
        LD L,A
        LD H,LANES_PAGE
        POP AF
        RET

; edge_slot: A = the slot at the hidden right edge for position A: (A + 3) / 16.
edge_slot:
        ADD A,3
        RRCA
        RRCA
        RRCA
        RRCA
        AND 0x0F
        RET

; set_pair_colour: colour field A on both columns of lane pair C.
set_pair_colour:
        LD B,A
; set_pair_colours: colour field B on the upper column of lane pair C, A on the lower.
set_pair_colours:
        LD H,COLUMN_PAGE
        PUSH AF
        LD A,C
        ADD A,A
        ADD A,A
        INC A
        LD L,A
        LD (HL),B
        POP AF
        INC L
        INC L
        LD (HL),A
        RET

; slot_address: HL = the tile of quarter 0 of slot E in lane pair C, that is
; TILE_RAM + 64 E + 2 C. Uses A and D.
slot_address:
        LD A,E
        RRCA
        RRCA
        LD D,A
        AND 0x03
        ADD A,TILE_RAM_PAGE
        LD H,A
        LD A,D
        AND 0xC0
        ADD A,C
        ADD A,C
        LD L,A
        RET

; put_object: object A in the four tiles of the slot whose quarter 0 is at HL: quarter 1
; below it, quarters 2 and 3 left of those. Uses A, DE and HL.
put_object:
        ADD A,A
        ADD A,A
        LD (HL),A
        INC L
        INC A
        LD (HL),A
        INC A
        LD DE,31
        ADD HL,DE
        LD (HL),A
        INC L
        INC A
        LD (HL),A
        RET

; put_slot: object A in slot E of lane pair C. Keeps BC.
put_slot:
        PUSH AF
        CALL slot_address
        POP AF
        JR put_object

; clear_pair: every slot of lane pair C empty. Keeps C.
clear_pair:
        LD E,SLOTS - 1
clear_pair_slot:
        PUSH DE
        XOR A
        CALL put_slot
        POP DE
        DEC E
        JP P,clear_pair_slot
        RET

; object_at: the object under window point (D, E), 0 <= D < 56, 0 <= E < 64, in A; HL
; its slot's quarter 0; found_x and found_pair say where the slot lies. Uses BC, DE.
object_at:
        LD A,E
        RRCA
        RRCA
        AND 0x0F
        LD C,A
        LD (found_pair),A
        CALL lane_record
        INC L
        LD A,(HL)               ; LANE_POS, its quarter pixels
        ADD A,3
        RRCA
        RRCA
        AND 0x3F
        LD B,A                  ; o: pixels moved right
        ; the slot covering composite x = D + 4 is ((63 + o - (D + 4)) mod 64) / 4
        ADD A,59
        SUB D
        AND 0x3F
        RRCA
        RRCA
        AND 0x0F
        LD E,A
        ; its left edge in the composite picture: (60 - 4 s + o) mod 64
        ADD A,A
        ADD A,A
        NEG
        ADD A,60
        ADD A,B
        AND 0x3F
        ADD A,A
        ADD A,A
        LD (found_x),A
        CALL slot_address
        LD A,(HL)
        RRCA
        RRCA
        AND 0x3F
        RET

; scroll_star_lanes, scroll_play_lanes: every drifting lane pair moves left by its
; speed; a slot that reaches the hidden right edge is filled with a new object. A lane
; pair moves less than a slot per step, so it never skips one. The scroll registers and the edge slot follow the
; high byte of the position alone, so a lane pair whose high byte stays (most steps:
; the speeds are fractions of a quarter pixel) needs nothing more than its new
; position. A still lane pair has speed 0 (set_lane), so it stays where it is. One
; stretch of code per lane pair, in order, with the record's addresses built in.
SCROLL_LANE MACRO pair
        LOCAL stayed
        LD HL,(lanes + LANE_SIZE * pair + LANE_STEP)
        EX DE,HL
        LD HL,(lanes + LANE_SIZE * pair + LANE_POS)
        LD A,H
        ADD HL,DE
        LD (lanes + LANE_SIZE * pair + LANE_POS),HL
        CP H
        JR Z,stayed
        LD C,pair
        CALL scroll_lane_moved
stayed:
        ENDM

; The lane pairs that are not listed in a mode's stretch stay still in that mode (each
; mode starts from clear_screen, where every lane pair is still): on the title screen
; the lanes of stars move, in play and after it the play lanes.
scroll_star_lanes:
star_lanes_as_code DEFL 1
        STAR_LANES
        RET

scroll_play_lanes:
lane_pair DEFL FIRST_PLAY_PAIR
        REPT LAST_PLAY_PAIR - FIRST_PLAY_PAIR + 1
        SCROLL_LANE lane_pair
lane_pair DEFL lane_pair + 1
        ENDM
        RET

; scroll_lane_moved: lane pair C has moved to a new high byte H of its position: shown
; on its columns (as show_lane_scroll), and a slot that has reached the edge filled (the
; slot at the edge as edge_slot finds it).
scroll_lane_moved:
        LD A,H
        LD D,A
        RLCA                    ; the scroll byte: the position, nibbles exchanged
        RLCA
        RLCA
        RLCA
        LD E,A
        LD A,C
        ADD A,A
        ADD A,A
        LD L,A
        LD H,COLUMN_PAGE
        LD (HL),E               ; both columns of the pair
        INC L
        INC L
        LD (HL),E
        ADD A,A                 ; the pair's LANE_EDGE: LANE_SIZE * C + LANE_EDGE
        ADD A,LANE_EDGE
        LD L,A
        LD H,LANES_PAGE
        LD A,D                  ; the slot at the edge: (position + 3) / 16
        ADD A,3
        RRCA
        RRCA
        RRCA
        RRCA
        AND 0x0F
        CP (HL)
        RET Z
        LD (HL),A
        LD E,A
        INC L                   ; LANE_KIND
        LD B,(HL)
        CALL new_object
        JP put_slot

; new_object: A = a random object for a slot of a lane pair of kind B: in a star lane a
; star or nothing, in a play lane by the level's chances. Keeps BC and DE.
new_object:
        CALL random
        LD L,A
        LD A,B
        CP KIND_STARS
        LD A,L
        JR Z,new_star_only
        LD HL,chance_rock
        CP (HL)
        JR C,new_rock
        INC HL
        CP (HL)
        JR C,new_spark
        INC HL
        CP (HL)
        JR C,new_star
new_nothing:
        XOR A
        RET
new_star_only:
        CP STAR_LANE_CHANCE
        JR NC,new_nothing
new_star:
        AND 1
        ADD A,OBJ_STAR
        RET
new_rock:
        AND 1
        ADD A,OBJ_ROCK
        RET
new_spark:
        LD A,OBJ_SPARK
        RET

STAR_LANE_CHANCE EQU 72         ; of 256: how full of stars a star lane is
