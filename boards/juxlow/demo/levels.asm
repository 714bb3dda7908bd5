; The levels: what each asks of the lanes and the zappers, and the lanes' colours.

LEVEL_LAST      EQU 15          ; the level tables' last entry
SPARK_CHANCE    EQU 24          ; of 256: a new slot is a spark (after the rocks' chance)
STAR_CHANCE     EQU 40          ; of 256: a new slot is a star

; apply_level: the lanes' speeds, the chances of new objects and the zappers of the
; level (level tables in juxlow_data.asm).
apply_level:
        LD A,(level_index)
        LD E,A
        LD D,0
        LD HL,level_rock_chance
        ADD HL,DE
        LD A,(HL)
        LD (chance_rock),A
        ADD A,SPARK_CHANCE
        LD (chance_spark),A
        ADD A,STAR_CHANCE
        LD (chance_star),A
        LD HL,level_zappers
        ADD HL,DE
        LD A,(HL)
        LD (zapper_max),A
        LD HL,level_zapper_speedup
        ADD HL,DE
        LD L,(HL)               ; a zapper drifts a quarter pixel a step and more
        LD H,1
        LD (zapper_speed),HL
        LD HL,level_lane_speedup
        ADD HL,DE
        LD B,(HL)
        LD HL,lane_speeds
        LD IX,lanes + FIRST_PLAY_PAIR * LANE_SIZE
        LD C,LAST_PLAY_PAIR - FIRST_PLAY_PAIR + 1
apply_level_lane:
        LD A,(HL)               ; the lane's own speed and the level's, below 512
        ADD A,B
        LD E,A
        LD A,0
        ADC A,A
        LD D,A
        XOR A                   ; LANE_STEP: minus the speed
        SUB E
        LD (IX + LANE_STEP),A
        SBC A,A
        SUB D
        LD (IX + LANE_STEP + 1),A
        INC HL
        LD DE,LANE_SIZE
        ADD IX,DE
        DEC C
        JR NZ,apply_level_lane
        RET

; flash_tick: while a new level flashes, the play lanes turn yellow every other eight
; steps; then they take the level's colours.
flash_tick:
        LD A,(flash_timer)
        OR A
        RET Z
        DEC A
        LD (flash_timer),A
        JR Z,show_lane_colours
        AND 8
        JR Z,show_lane_colours
        LD C,FIRST_PLAY_PAIR
flash_tick_pair:
        LD A,FIELD_YELLOW
        CALL set_pair_colour
        INC C
        LD A,C
        CP LAST_PLAY_PAIR + 1
        JR NZ,flash_tick_pair
        RET

; show_lane_colours: the play lanes in the colours of the level (one of four schemes),
; and the score line white.
show_lane_colours:
        LD A,(level_index)
        AND 3
        ADD A,A
        ADD A,A
        ADD A,A
        ADD A,A
        LD E,A
        LD D,0
        LD HL,lane_schemes
        ADD HL,DE
        LD C,FIRST_PLAY_PAIR
show_lane_colour:
        LD A,(HL)
        PUSH HL
        CALL set_pair_colour
        POP HL
        INC HL
        INC C
        LD A,C
        CP LAST_PLAY_PAIR + 1
        JR NZ,show_lane_colour
        LD C,SCORE_PAIR
        LD A,FIELD_WHITE
        JP set_pair_colour
