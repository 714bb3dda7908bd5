; Glowbug's play: a game, its levels, the glowbug's flight, its flashes and the buds
; it lights, being caught, a level's end and the game's.

; '1' on the attract screen: the frame count seeds the random numbers.
start_game:
        CALL new_game
        ; fall through

; A new garden for the level: its numbers from the level table, its colours from the
; palette bank, its buds, the figures at their starts.
enter_level:
        CALL screen_off
        CALL clear_sprites
        LD A,(level)
        CP LEVELS_IN_TABLE + 1
        JR C,level_in_table
        LD A,LEVELS_IN_TABLE
level_in_table:
        DEC A
        ADD A,A
        ADD A,A
        LD E,A
        LD D,0
        LD HL,level_table
        ADD HL,DE
        LD A,(HL)
        LD (spider_count),A
        INC HL
        LD A,(HL)
        LD (spider_speed),A
        INC HL
        LD A,(HL)
        LD (chase_chance),A
        INC HL
        LD A,(HL)
        LD (buds_left),A
        LD A,START_FLASHES
        LD (flashes),A
        LD A,(level)
        DEC A
        AND 3
        CALL set_palette_bank
        CALL clear_screen
        CALL draw_garden
        CALL draw_hud
        CALL plant_buds
        LD HL,FIELD_MAX_X * 256 + FIELD_MIN_X
        LD (min_x),HL           ; min_x, then max_x
        LD HL,FIELD_MAX_Y * 256 + FIELD_MIN_Y
        LD (min_y),HL           ; min_y, then max_y
        CALL reset_places
        LD A,ST_PLAY
        LD (state),A
        JP screen_on

; The glowbug in the middle, blinking for a while; the spiders at their corners.
reset_places:
        LD HL,START_Y * 256 + START_X
        LD (glowbug_x),HL       ; x, then y
        XOR A
        LD (glowbug_facing),A
        LD (burst),A
        LD A,GRACE_FRAMES
        LD (grace),A
        LD IX,spiders
        LD HL,spider_corners
        LD B,MAX_SPIDERS
reset_spider:
        LD A,(HL)
        INC HL
        LD (IX+SP_X),A
        LD A,(HL)
        INC HL
        LD (IX+SP_Y),A
        LD A,(HL)
        INC HL
        LD (IX+SP_DIR),A
        LD (IX+SP_TIMER),24     ; steps before it first chooses its way
        XOR A
        LD (IX+SP_STUN),A
        LD (IX+SP_ACC),A
        LD DE,SPIDER_BYTES
        ADD IX,DE
        DJNZ reset_spider
        RET

play_frame:
        CALL fly_glowbug
        CALL check_flash
        CALL light_buds
        CALL move_spiders
        CALL check_caught
        CALL place_sprites
        CALL count_down_burst
        LD HL,grace
        LD A,(HL)
        OR A
        RET Z
        DEC (HL)
        RET

count_down_burst:
        LD HL,burst
        LD A,(HL)
        OR A
        RET Z
        DEC (HL)
        RET

; The arrows fly the glowbug a half pixel a frame within min_x..max_x, min_y..max_y;
; it faces the way it last flew across.
fly_glowbug:
        LD A,(keys)
        LD B,A
        LD HL,glowbug_x
        BIT IN0_RIGHT,B
        JR Z,fly_not_right
        XOR A
        LD (glowbug_facing),A
        LD A,(max_x)
        CP (HL)
        JR Z,fly_not_right
        JR C,fly_not_right
        INC (HL)
fly_not_right:
        BIT IN0_LEFT,B
        JR Z,fly_not_left
        LD A,MIRROR
        LD (glowbug_facing),A
        LD A,(min_x)
        CP (HL)
        JR NC,fly_not_left
        DEC (HL)
fly_not_left:
        INC HL                  ; glowbug_y
        BIT IN0_UP,B
        JR Z,fly_not_up
        LD A,(min_y)
        CP (HL)
        JR NC,fly_not_up
        DEC (HL)
fly_not_up:
        BIT IN0_DOWN,B
        JR Z,fly_not_down
        LD A,(max_y)
        CP (HL)
        JR Z,fly_not_down
        JR C,fly_not_down
        INC (HL)
fly_not_down:
        LD HL,glowbug_wings
        INC (HL)                ; the wings beat while it hovers too
        RET

; A new press of Ctrl, while a flash is left and none shines: the spiders near the
; glowbug are stunned.
check_flash:
        CALL keys_pressed
        BIT IN0_CTRL,A
        RET Z
        LD A,(burst)
        OR A
        RET NZ
        LD A,(flashes)
        OR A
        RET Z
        DEC A
        LD (flashes),A
        CALL draw_flashes
        LD A,BURST_FRAMES
        LD (burst),A
        LD IX,spiders
        LD A,(spider_count)
        LD B,A
stun_spider:
        LD A,(glowbug_x)
        SUB (IX+SP_X)
        CALL absolute
        CP STUN_REACH
        JR NC,stun_next
        LD A,(glowbug_y)
        SUB (IX+SP_Y)
        CALL absolute
        CP STUN_REACH
        JR NC,stun_next
        LD (IX+SP_STUN),STUN_FRAMES
stun_next:
        LD DE,SPIDER_BYTES
        ADD IX,DE
        DJNZ stun_spider
        RET

; The buds under the middle of the glowbug (its middle 2 x 2 pixels lie in one to four
; cells) light up.
light_buds:
        LD A,(glowbug_x)
        SRL A                   ; window x
        INC A
        LD B,A
        SRL B                   ; the first cell across: (x + 1) / 2
        INC A
        SRL A
        SUB B
        LD D,A                  ; 1 when the middle spans a second cell across
        LD A,(glowbug_y)
        SRL A
        INC A
        LD C,A
        SRL C
        INC A
        SRL A
        SUB C
        LD E,A                  ; 1 when it spans a second cell down
        CALL cell_address
        CALL light_bud_at
        LD A,L                  ; the cell below: the next in its video row
        ADD A,E
        LD L,A
        CALL light_bud_at
        LD A,D
        OR A
        RET Z
        LD A,L                  ; the cell to the right: the video row before
        SUB 32
        LD L,A
        JR NC,light_right_below
        DEC H
light_right_below:
        CALL light_bud_at
        LD A,L
        SUB E
        LD L,A
        ; fall through

; HL -> a cell: a bud there lights, for 10 points; the last of the level ends it.
; Keeps DE and HL.
light_bud_at:
        LD A,(HL)
        CP T_BUD
        RET NZ
        LD (HL),T_BLOOM
        PUSH HL
        PUSH DE
        LD BC,0x0010
        CALL add_score
        LD HL,buds_left
        DEC (HL)
        JR NZ,light_bud_scored
        LD BC,0x0100            ; the level's bonus
        CALL add_score
        CALL end_level
light_bud_scored:
        CALL draw_score
        POP DE
        POP HL
        RET

end_level:
        LD BC,ST_CLEARED * 256 + CLEARED_FRAMES
        CALL enter_state
        XOR A
        LD (burst),A
        LD DE,cleared_text
        JP draw_banner

; A spider that is not stunned touching the glowbug catches it, unless it blinks.
check_caught:
        LD A,(state)
        CP ST_PLAY
        RET NZ                  ; the level has just ended
        LD A,(grace)
        OR A
        RET NZ
        LD IX,spiders
        LD A,(spider_count)
        LD B,A
caught_by:
        LD A,(IX+SP_STUN)
        OR A
        JR NZ,caught_next
        LD A,(glowbug_x)
        SUB (IX+SP_X)
        CALL absolute
        CP TOUCH
        JR NC,caught_next
        LD A,(glowbug_y)
        SUB (IX+SP_Y)
        CALL absolute
        CP TOUCH
        JR NC,caught_next
        LD BC,ST_CAUGHT * 256 + CAUGHT_FRAMES
        CALL enter_state
        XOR A
        LD (burst),A
        RET
caught_next:
        LD DE,SPIDER_BYTES
        ADD IX,DE
        DJNZ caught_by
        RET

; Caught: the glowbug's light stays out a while, then a life is gone.
caught_frame:
        CALL place_sprites
        CALL count_down
        RET NZ
        CALL lose_life
        JR Z,enter_over
        CALL reset_places
        LD A,ST_PLAY
        LD (state),A
        RET

; Every bud lit: a pause, then the next level.
cleared_frame:
        LD HL,glowbug_wings
        INC (HL)
        CALL place_sprites
        CALL count_down
        RET NZ
        CALL next_level
        JP enter_level

enter_over:
        CALL keep_high_score
        CALL clear_sprites
        LD DE,game_over_text
        CALL draw_banner
        LD BC,ST_OVER * 256 + OVER_FRAMES
        CALL enter_state
        RET

over_frame:
        CALL count_down
        RET NZ
        JP enter_attract
