; A game: from the start press through the lives to the game over.

LIVES_AT_START  EQU 3
SPARKS_TO_LEVEL EQU 10          ; sparks caught for the next level
DYING_STEPS     EQU 150         ; the burst
SAFE_STEPS      EQU 300         ; the new ship blinks and cannot be hurt
OVER_STEPS      EQU 450         ; "GAME OVER" before the title comes back
FLASH_STEPS     EQU 72          ; the lanes flash yellow at a new level
LEVEL_LAST      EQU 15          ; the level tables' last entry
SPARK_CHANCE    EQU 24          ; of 256: a new slot is a spark (after the rocks' chance)
STAR_CHANCE     EQU 40          ; of 256: a new slot is a star

SCORE_PAIR      EQU 0           ; the score and the meter
LEVEL_PAIR      EQU 15          ; the ships left and the level
FIRST_PLAY_PAIR EQU 1
LAST_PLAY_PAIR  EQU 14
OVER_PAIR       EQU 7           ; where "GAME OVER" shows

start_game:
        LD HL,(tick_count)
        CALL seed_random
        LD HL,games_played
        INC (HL)
        CALL clear_screen
        LD HL,0
        LD (score),HL
        LD A,1
        LD (level),A
        XOR A
        LD (level_index),A
        LD (flash_timer),A
        LD A,LIVES_AT_START
        LD (lives),A
        LD A,SPARKS_TO_LEVEL
        LD (sparks_left),A
        LD C,FIRST_PLAY_PAIR
start_game_pair:
        LD A,C                  ; each lane pair starts at its own place
        ADD A,A
        ADD A,A
        ADD A,A
        ADD A,A
        ADD A,A
        ADD A,C
        LD DE,0                 ; apply_level gives the speeds
        LD B,KIND_PLAY
        CALL set_lane_moving
        INC C
        LD A,C
        CP LAST_PLAY_PAIR + 1
        JR NZ,start_game_pair
        CALL apply_level
        CALL show_lane_colours
        LD C,LEVEL_PAIR
        LD A,FIELD_SHIP
        CALL set_pair_colour
        LD HL,level_text
        LD B,VISIBLE_SLOTS - 6
        CALL print_at
        CALL show_score
        CALL show_meter
        CALL show_lives
        CALL show_level
        CALL place_ship
        LD A,MODE_PLAY
        LD (mode),A
        RET

play_tick:
        CALL scroll_lanes
        CALL move_ship
        CALL flash_tick
        CALL zapper_tick
        CALL sparkle_tick
        CALL catch_sparks
        LD HL,(invulnerable)
        LD A,H
        OR L
        JR Z,play_tick_hurt
        DEC HL
        LD (invulnerable),HL
        JP show_ship
play_tick_hurt:
        CALL ship_hit
        JR C,ship_lost
        CALL zapper_hits
        JP NC,show_ship
ship_lost:
        LD HL,lives
        DEC (HL)
        CALL show_lives
        LD HL,DYING_STEPS
        LD (mode_timer),HL
        LD A,MODE_DYING
        LD (mode),A
        JP show_burst

dying_tick:
        CALL scroll_lanes
        CALL flash_tick
        CALL zapper_tick
        CALL sparkle_tick
        CALL count_down
        JP NZ,show_burst
        LD A,(lives)
        OR A
        JR Z,game_over
        CALL place_ship
        LD HL,SAFE_STEPS
        LD (invulnerable),HL
        LD A,MODE_PLAY
        LD (mode),A
        JP show_ship

game_over:
        LD HL,(score)
        LD DE,(hi_score)
        OR A
        SBC HL,DE
        JR C,game_over_shown
        LD HL,(score)
        LD (hi_score),HL
game_over_shown:
        LD A,SHIP_SLOT
        CALL hide_sprite
        LD C,OVER_PAIR
        CALL clear_pair
        LD HL,game_over_text
        CALL print_centred
        LD B,FIELD_YELLOW
        LD A,FIELD_ORANGE
        CALL set_pair_colours
        LD HL,OVER_STEPS
        LD (mode_timer),HL
        LD A,MODE_OVER
        LD (mode),A
        RET

over_tick:
        CALL scroll_lanes
        CALL zapper_tick
        CALL sparkle_tick
        CALL count_down
        RET NZ
        JP attract_enter

; count_down: one step off mode_timer; Z set when it has run out.
count_down:
        LD HL,(mode_timer)
        DEC HL
        LD (mode_timer),HL
        LD A,H
        OR L
        RET

; spark_caught: points for a spark (ten times the level), its sparkle, and a level
; when enough are caught. Keeps IY.
spark_caught:
        LD A,(found_x)
        LD (sparkle_x),A
        LD A,(found_pair)
        ADD A,A
        ADD A,A
        ADD A,A
        ADD A,A
        INC A
        LD (sparkle_y),A
        LD A,SPARKLE_STEPS
        LD (sparkle_timer),A
        LD A,(level)
        LD HL,score
        ADD A,(HL)
        DAA
        LD (HL),A
        INC HL
        LD A,(HL)
        ADC A,0
        DAA
        LD (HL),A
        JR NC,spark_caught_scored
        LD A,0x99               ; the score stops at 99990
        LD (HL),A
        DEC HL
        LD (HL),A
spark_caught_scored:
        CALL show_score
        LD HL,sparks_left
        DEC (HL)
        JP NZ,show_meter
        LD (HL),SPARKS_TO_LEVEL
        LD A,(level)
        ADD A,1
        DAA
        JR NC,spark_caught_level
        LD A,0x99
spark_caught_level:
        LD (level),A
        LD A,(level_index)
        CP LEVEL_LAST
        JR NC,spark_caught_last
        INC A
        LD (level_index),A
spark_caught_last:
        CALL apply_level
        LD A,FLASH_STEPS
        LD (flash_timer),A
        CALL show_level
        JP show_meter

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
        LD (IX + LANE_SPEED),A
        LD A,0
        ADC A,A
        LD (IX + LANE_SPEED + 1),A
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
game_over_text:
        DEFB "GAME OVER", 0
