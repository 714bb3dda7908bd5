; The player's ship: flown by the arrows, turned half round while it flies left, and
; what it meets in the lanes.

SHIP_STEP       EQU 1           ; quarter pixels per step
SHIP_X_MIN      EQU 4 * (0 + 4) ; window x 0
SHIP_X_MAX      EQU 4 * (52 + 4) ; window x 52, the ship's right edge at the window's
SHIP_Y_MIN      EQU 4 * 4       ; window y 4, below the score line
SHIP_Y_MAX      EQU 4 * 56      ; window y 56, above the level line
SHIP_X_START    EQU 4 * (6 + 4) ; window (6, 28)
SHIP_Y_START    EQU 4 * 28

place_ship:
        LD A,SHIP_X_START
        LD (ship_x),A
        LD A,SHIP_Y_START
        LD (ship_y),A
        XOR A
        LD (ship_turn),A
        LD HL,0
        LD (invulnerable),HL
        RET

move_ship:
        LD A,(keys)
        LD C,A
        LD HL,ship_x
        BIT KEY_RIGHT,C
        JR Z,move_ship_not_right
        LD A,(HL)
        ADD A,SHIP_STEP
        CP SHIP_X_MAX
        JR C,move_ship_right
        LD A,SHIP_X_MAX
move_ship_right:
        LD (HL),A
        XOR A
        LD (ship_turn),A
move_ship_not_right:
        BIT KEY_LEFT,C
        JR Z,move_ship_not_left
        LD A,(HL)
        SUB SHIP_STEP
        JR C,move_ship_left_edge
        CP SHIP_X_MIN
        JR NC,move_ship_left
move_ship_left_edge:
        LD A,SHIP_X_MIN
move_ship_left:
        LD (HL),A
        LD A,TURNED
        LD (ship_turn),A
move_ship_not_left:
        LD HL,ship_y
        BIT KEY_UP,C
        JR Z,move_ship_not_up
        LD A,(HL)
        SUB SHIP_STEP
        CP SHIP_Y_MIN
        JR NC,move_ship_up
        LD A,SHIP_Y_MIN
move_ship_up:
        LD (HL),A
move_ship_not_up:
        BIT KEY_DOWN,C
        RET Z
        LD A,(HL)
        ADD A,SHIP_STEP
        CP SHIP_Y_MAX
        JR C,move_ship_down
        LD A,SHIP_Y_MAX
move_ship_down:
        LD (HL),A
        RET

; show_ship: the ship in its slot, its flame flickering; while it cannot be hurt it
; blinks.
show_ship:
        LD A,(tick_count)
        RRCA
        RRCA
        AND 1
        ADD A,OBJ_SHIP
        LD B,A
        LD A,(ship_turn)
        OR B
        LD B,A
        LD A,(ship_y)
        LD E,A
        LD A,(invulnerable)
        AND 16
        JR Z,show_ship_put
        LD E,0
show_ship_put:
        LD A,(ship_x)
        LD D,A
        LD C,FIELD_SHIP
        LD A,SHIP_SLOT
        JP put_sprite

; show_burst: the burst where the ship was, changing picture and colour.
show_burst:
        LD A,(mode_timer)
        LD C,FIELD_RED
        BIT 4,A
        JR Z,show_burst_red
        LD C,FIELD_YELLOW
show_burst_red:
        RLCA
        RLCA
        RLCA
        AND 1                   ; bit 5 of the timer
        ADD A,OBJ_BURST
        LD B,A
        LD A,(mode_timer)
        AND 8
        JR Z,show_burst_upright
        SET 6,B                 ; TURNED
show_burst_upright:
        LD A,(ship_x)
        LD D,A
        LD A,(ship_y)
        LD E,A
        LD A,SHIP_SLOT
        JP put_sprite

; ship_window_xy: D, E = the ship's window x and y.
ship_window_xy:
        LD A,(ship_x)
        RRCA
        RRCA
        AND 0x3F
        SUB 4
        LD D,A
        LD A,(ship_y)
        RRCA
        RRCA
        AND 0x3F
        LD E,A
        RET

; catch_sparks: a spark under any corner of the ship is caught.
catch_sparks:
        LD IY,corner_points
        LD BC,4 * 256 + 0
        JR ship_points

; ship_hit: carry set when a rock lies under the middle of the ship.
ship_hit:
        LD IY,middle_points
        LD BC,4 * 256 + 1
; ship_points: looks under the B points at IY (x, y from the ship's corner); C = 0
; catches sparks, C = 1 looks for rocks.
ship_points:
        PUSH BC
        CALL ship_window_xy
        LD A,D
        ADD A,(IY + 0)
        LD D,A
        LD A,E
        ADD A,(IY + 1)
        LD E,A
        INC IY
        INC IY
        CALL object_at
        POP BC
        CP OBJ_SPARK
        JR Z,ship_point_spark
        CP OBJ_ROCK
        JR Z,ship_point_rock
        CP OBJ_ROCK + 1
        JR Z,ship_point_rock
ship_point_next:
        DJNZ ship_points
        OR A                    ; no carry: nothing hit
        RET
ship_point_rock:
        BIT 0,C
        JR Z,ship_point_next
        SCF
        RET
ship_point_spark:
        BIT 0,C
        JR NZ,ship_point_next
        PUSH BC
        XOR A
        CALL put_object
        CALL spark_caught
        POP BC
        JR ship_point_next

corner_points:
        DEFB 0, 0,  3, 0,  0, 3,  3, 3
middle_points:
        DEFB 1, 1,  2, 1,  1, 2,  2, 2
