; Flipwick's figures. The wick and every gloom stand on the floor or hang from the
; ceiling (FG_SIDE) and flip from one to the other by falling toward it, a half pixel
; faster each frame. The arrows walk the wick and Ctrl flips it; a gloom rolls at the
; level's speed from end to end of the hall and may flip when it turns at an end.

; IX -> a figure, B = its x, A = its side: it stands there, still.
stand_figure:
        LD (IX+FG_X),B
        LD (IX+FG_SIDE),A
        OR A
        LD A,(floor_y)
        JR Z,stand_floor
        LD A,(ceiling_y)
stand_floor:
        LD (IX+FG_Y),A
        XOR A
        LD (IX+FG_FALL),A
        LD (IX+FG_ACC),A
        LD (IX+FG_ROLL),A
        RET

walk_wick:
        LD IX,wick
        LD A,(keys)
        LD B,A
        BIT IN0_RIGHT,B
        JR Z,walk_not_right
        XOR A
        LD (wick_facing),A
        LD A,(IX+FG_X)
        CP HALL_MAX_X
        JR NC,walk_not_right
        INC (IX+FG_X)
        INC (IX+FG_ROLL)
walk_not_right:
        BIT IN0_LEFT,B
        JR Z,walk_not_left
        LD A,MIRROR
        LD (wick_facing),A
        LD A,(IX+FG_X)
        CP HALL_MIN_X + 1
        JR C,walk_not_left
        DEC (IX+FG_X)
        INC (IX+FG_ROLL)
walk_not_left:
        CALL keys_pressed
        BIT IN0_CTRL,A
        JR Z,fall
        LD A,(IX+FG_FALL)
        OR A
        JR NZ,fall              ; already flipping
        CALL start_flip
        ; fall through

; IX -> a figure: while it flips it falls on toward its side, and lands there.
fall:
        LD A,(IX+FG_FALL)
        OR A
        RET Z
        LD C,A
        INC (IX+FG_FALL)
        LD A,(IX+FG_SIDE)
        OR A
        JR NZ,fall_up
        LD A,(IX+FG_Y)
        ADD A,C
        LD B,A
        LD A,(floor_y)
        CP B
        JR C,landed
        JR Z,landed
        LD (IX+FG_Y),B
        RET
fall_up:
        LD A,(IX+FG_Y)
        SUB C
        LD B,A
        LD A,(ceiling_y)
        CP B
        JR NC,landed
        LD (IX+FG_Y),B
        RET
landed:
        LD (IX+FG_Y),A
        LD (IX+FG_FALL),0
        RET

; IX -> a figure standing: it lets go toward the other side.
start_flip:
        LD A,(IX+FG_SIDE)
        XOR 1
        LD (IX+FG_SIDE),A
        LD (IX+FG_FALL),FALL_START
        RET

move_glooms:
        LD A,(gloom_count)
        OR A
        RET Z
        LD B,A
        LD IX,glooms
move_glooms_next:
        PUSH BC
        CALL move_gloom
        POP BC
        LD DE,FIGURE_BYTES
        ADD IX,DE
        DJNZ move_glooms_next
        RET

; IX -> a gloom: its steps this frame, a turn at an end, its fall.
move_gloom:
        LD A,(gloom_fraction)
        ADD A,(IX+FG_ACC)
        LD (IX+FG_ACC),A
        LD A,(gloom_speed)
        ADC A,0
        OR A
        JR Z,fall
        LD B,A
gloom_step:
        INC (IX+FG_ROLL)
        LD A,(IX+FG_DIR)
        OR A
        LD A,(IX+FG_X)
        JR NZ,gloom_left
        INC A
        CP HALL_MAX_X
        JR C,gloom_moved
        LD (IX+FG_DIR),1
        JR gloom_at_end
gloom_left:
        DEC A
        CP HALL_MIN_X + 1
        JR NC,gloom_moved
        LD (IX+FG_DIR),0
gloom_at_end:
        LD (IX+FG_X),A
        LD A,(IX+FG_FALL)
        OR A
        JR NZ,gloom_next_step   ; flipping already
        PUSH BC
        CALL random
        POP BC
        LD C,A
        LD A,(drop_chance)
        CP C
        JR C,gloom_next_step
        JR Z,gloom_next_step
        CALL start_flip
        JR gloom_next_step
gloom_moved:
        LD (IX+FG_X),A
gloom_next_step:
        DJNZ gloom_step
        JP fall

; Z clear when the figures at IX and IY touch. Changes AF.
touching:
        LD A,(IX+FG_X)
        SUB (IY+FG_X)
        CALL absolute
        CP TOUCH
        JR NC,not_touching
        LD A,(IX+FG_Y)
        SUB (IY+FG_Y)
        CALL absolute
        CP TOUCH
        JR NC,not_touching
        OR 1                    ; Z clear
        RET
not_touching:
        XOR A
        RET
