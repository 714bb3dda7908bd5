; The title screen: the game's name, what to catch and what to avoid, the keys, and the
; best score since power-on, among drifting stars. The ship can be flown about while it
; waits; '1' starts a game.

TITLE_PAIR      EQU 1
START_PAIR      EQU 11
HI_PAIR         EQU 13
ZAPPER_LEGEND_X EQU 4 * (16 + 4) ; the legend's zapper: window (16, 20)
ZAPPER_LEGEND_Y EQU 4 * 20 + 1

attract_enter:
        CALL clear_screen
        LD HL,attract_lines
attract_enter_line:
        LD A,(HL)               ; lane pair, or 0xFF at the end
        CP 0xFF
        JR Z,attract_enter_stars
        LD C,A
        INC HL
        LD B,(HL)               ; upper colour
        INC HL
        LD A,(HL)               ; lower colour
        INC HL
        PUSH HL
        CALL set_pair_colours
        POP HL
        LD E,(HL)               ; the text
        INC HL
        LD D,(HL)
        INC HL
        PUSH HL
        EX DE,HL
        CALL print_centred
        POP HL
        JR attract_enter_line
attract_enter_stars:
        LD HL,star_lanes
attract_enter_star_lane:
        LD A,(HL)               ; lane pair, or 0xFF at the end
        CP 0xFF
        JR Z,attract_enter_done
        LD C,A
        INC HL
        LD E,(HL)               ; speed
        LD D,0
        INC HL
        LD A,(HL)               ; colour
        INC HL
        PUSH HL
        PUSH DE
        CALL set_pair_colour
        POP DE
        LD B,KIND_STARS
        LD A,C                  ; each lane pair starts at its own place
        ADD A,A
        ADD A,A
        ADD A,A
        ADD A,A
        ADD A,C
        CALL set_lane_moving
        POP HL
        JR attract_enter_star_lane
attract_enter_done:
        LD C,HI_PAIR            ; the best score over the zeros of "HI 00000"
        LD HL,hi_score
        LD B,VISIBLE_SLOTS - 6
        CALL print_score
        CALL place_ship
        LD A,MODE_ATTRACT
        LD (mode),A
        RET

attract_tick:
        CALL scroll_star_lanes
        CALL move_ship
        CALL show_ship
        LD A,ZAPPER_SLOT
        LD D,ZAPPER_LEGEND_X
        LD E,ZAPPER_LEGEND_Y
        CALL put_zapper
        ; the name runs through the colours, its upper half one step ahead
        LD A,(tick_count)
        AND 15
        JR NZ,attract_tick_start
        LD A,(tick_count)
        RRCA
        RRCA
        RRCA
        RRCA
        AND 7
        LD E,A
        LD D,0
        LD HL,title_colours
        ADD HL,DE
        LD A,(HL)
        INC HL
        LD B,(HL)
        LD C,TITLE_PAIR
        CALL set_pair_colours
attract_tick_start:
        ; "1 STARTS" blinks yellow and white
        LD A,(tick_count)
        AND 64
        LD A,FIELD_YELLOW
        JR Z,attract_tick_blink
        LD A,FIELD_WHITE
attract_tick_blink:
        LD (COLUMN_REGS + 4 * START_PAIR + 1),A ; both columns' colour (set_pair_colour)
        LD (COLUMN_REGS + 4 * START_PAIR + 3),A
        CALL start_pressed
        RET Z
        JP start_game

; Lines of text: lane pair, upper and lower colour, text.
attract_lines:
        DEFB TITLE_PAIR, FIELD_YELLOW, FIELD_ORANGE
        DEFW title_text
        DEFB 3, FIELD_CYAN, FIELD_CYAN
        DEFW catch_text
        DEFB 5, FIELD_WHITE, FIELD_WHITE
        DEFW avoid_text
        DEFB 9, FIELD_GREEN, FIELD_GREEN
        DEFW keys_text
        DEFB START_PAIR, FIELD_YELLOW, FIELD_YELLOW
        DEFW start_text
        DEFB HI_PAIR, FIELD_MAGENTA, FIELD_MAGENTA
        DEFW hi_text
        DEFB 0xFF

; Lanes of stars: lane pair (in rising order), speed (1/256 quarter pixels per step),
; colour. The list is laid out twice: as this table, and as the title screen's lane
; scrolling (scroll_star_lanes, lanes.asm), which moves these lane pairs alone.
STAR_LANES MACRO
        STAR_LANE 0, 40, FIELD_CYAN
        STAR_LANE 2, 72, FIELD_WHITE
        STAR_LANE 4, 32, FIELD_MAGENTA
        STAR_LANE 6, 96, FIELD_WHITE
        STAR_LANE 8, 56, FIELD_CYAN
        STAR_LANE 10, 28, FIELD_WHITE
        STAR_LANE 12, 88, FIELD_ORANGE
        STAR_LANE 14, 48, FIELD_GREEN
        STAR_LANE 15, 64, FIELD_MAGENTA
        ENDM

star_lanes_as_code DEFL 0
star_lane_next DEFL 0
STAR_LANE MACRO pair, speed, colour
        IF star_lanes_as_code
        IF pair < star_lane_next
        .ERROR The lanes of stars must be listed in rising order
        ENDIF
star_lane_next DEFL pair + 1
        SCROLL_LANE pair
        ELSE
        DEFB pair, speed, colour
        ENDIF
        ENDM

star_lanes:
        STAR_LANES
        DEFB 0xFF

title_text:
        DEFB "SPARKLANE", 0
catch_text:
        DEFB "*  GET  ", 0        ; as long as the next line, so that they align
avoid_text:
        DEFB "#  AVOID", 0
keys_text:
        DEFB "ARROWS FLY", 0
start_text:
        DEFB "1 STARTS", 0
hi_text:
        DEFB "HI 00000", 0
