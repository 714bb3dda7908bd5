; Flipwick's drawing: the banks, the window's cells in video RAM, the hall and its
; lamps, the high score below it (boards/common/demo/top_line.asm draws the line along
; the top) and the sprites.

; A = 0 or 1: the tile set of every cell (a change makes the board draw them all
; again) and the sprites' palette bank.
set_banks:
        LD (tile_bank),A
        LD (TILE_BANK),A
        LD (palette_bank),A
        LD (PALETTE_BANK),A
        RET

; B = window x, C = window y: HL = the video cell there,
; VIDEO_RAM + (29 - y) x 32 + 31 - x. Changes AF.
cell_address:
        LD A,29
        SUB C
        LD L,A
        LD H,0
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        LD A,31
        SUB B
        OR L
        LD L,A
        LD A,H
        ADD A,VIDEO_RAM >> 8
        LD H,A
        RET

; C = a row: "HI" and the high score there, in yellow.
draw_high_score:
        LD A,T_YELLOW_TEXT
        LD (text_base),A
        LD B,HIGH_SCORE_X - 6
        CALL cell_address
        LD DE,high_text
        CALL draw_text
        PUSH HL                 ; just after "HI "
        LD HL,high_score
        CALL number_to_text
        POP HL
        CALL draw_text
        LD A,T_TEXT
        LD (text_base),A
        RET

; DE -> a text of up to nine characters, in yellow across the middle of the hall.
draw_banner:
        LD A,T_YELLOW_TEXT
        LD (text_base),A
        LD BC,BANNER_X * 256 + BANNER_Y
        CALL cell_address
        CALL draw_text
        LD A,T_TEXT
        LD (text_base),A
        RET

; C = a row: stone across the whole window.
draw_stone_row:
        LD B,0
        CALL cell_address
        LD B,32
stone_cells:
        LD (HL),T_STONE
        DEC HL                  ; the cell to the right
        DJNZ stone_cells
        RET

; The hall: ceiling, floor and ends.
draw_hall:
        LD C,CEILING_ROW
        CALL draw_stone_row
        LD C,FLOOR_ROW
        CALL draw_stone_row
        LD C,CEILING_ROW + 1
hall_ends:
        LD B,WALL_LEFT
        CALL cell_address
        LD (HL),T_WALL
        LD B,WALL_RIGHT
        CALL cell_address
        LD (HL),T_WALL
        INC C
        LD A,C
        CP FLOOR_ROW
        JR C,hall_ends
        RET

; The top line (score, level, lives) and the high score below the hall, after the
; screen was cleared.
draw_hud:
        CALL draw_top_line
        LD C,HIGH_SCORE_Y
        JP draw_high_score

; A lamps on each side, at free columns of the lattice: ceiling lamps hang on a chain,
; floor lamps stand.
hang_lamps:
        PUSH AF
        LD C,CEILING_GLASS_ROW
        LD E,T_HANGER
        LD D,-1 & 0xFF          ; the chain is the row above the glass
        CALL place_lamps
        POP AF
        LD C,FLOOR_GLASS_ROW
        LD E,T_STAND
        LD D,1                  ; the stand is the row below
        ; fall through

; A = lamps, C = the glass row, E = the tile beside the glass, D = its row's offset.
place_lamps:
        LD B,A
lamp_next:
        PUSH BC
lamp_try:
        LD B,LAMP_COLUMNS
        PUSH BC
        CALL random_below
        POP BC
        LD B,A
        ADD A,A
        ADD A,B
        ADD A,LAMP_FIRST_X
        LD B,A
        CALL cell_address
        LD A,(HL)
        CP T_BLANK
        JR NZ,lamp_try          ; a lamp is there already
        LD (HL),T_GLASS_DARK
        PUSH BC
        LD A,C
        ADD A,D
        LD C,A
        CALL cell_address
        LD (HL),E
        POP BC
        POP BC
        DJNZ lamp_next
        RET

; The sprites from the figures: the wick, then the glooms.
place_sprites:
        LD HL,SPRITES + SLOT_WICK * SPRITE_BYTES
        LD IX,wick
        LD A,(grace)
        AND 4
        JR NZ,place_no_wick     ; a blink off
        LD A,(wick_facing)
        LD C,A
        LD A,(state)
        CP ST_SNUFFED
        LD B,S_WICK_SNUFFED
        JR Z,place_wick
        LD A,(IX+FG_FALL)
        OR A
        LD B,S_WICK_FLIPPING
        JR NZ,place_wick
        LD A,(IX+FG_ROLL)
        RRCA
        RRCA
        AND 1
        ADD A,S_WICK
        LD B,A
place_wick:
        LD A,(IX+FG_SIDE)
        OR A
        LD A,C
        JR Z,place_wick_upright
        OR UPSIDE_DOWN
place_wick_upright:
        OR C_WICK
        LD C,A
        CALL place_figure
        JR place_glooms
place_no_wick:
        CALL clear_slot
place_glooms:
        LD IX,glooms
        LD A,(gloom_count)
        LD D,A
        LD E,MAX_GLOOMS
place_gloom:
        LD A,D
        OR A
        JR Z,place_no_gloom
        DEC D
        ; The roll: a quarter turn each four steps, the way it rolls.
        LD A,(IX+FG_ROLL)
        RRCA
        RRCA
        LD B,A
        LD A,(IX+FG_DIR)
        OR A
        LD A,B
        JR Z,place_gloom_turn
        NEG
place_gloom_turn:
        AND 3
        PUSH HL
        LD HL,roll_looks
        ADD A,L
        LD L,A
        JR NC,place_gloom_look
        INC H
place_gloom_look:
        LD A,(HL)
        POP HL
        OR C_GLOOM
        LD C,A
        LD B,S_GLOOM
        CALL place_figure
        JR place_gloom_next
place_no_gloom:
        CALL clear_slot
place_gloom_next:
        PUSH DE
        LD DE,FIGURE_BYTES
        ADD IX,DE
        POP DE
        DEC E
        JR NZ,place_gloom
        RET

; A ball's quarter turns, rolling right: as drawn, upside down, both, mirrored.
roll_looks:
        DEFB 0, UPSIDE_DOWN, UPSIDE_DOWN | MIRROR, MIRROR

; HL -> a slot, IX -> a figure, B = its code, C = its look: the slot is filled and HL
; moves to the next. Changes AF.
place_figure:
        LD A,(IX+FG_Y)
        ADD A,A
        ADD A,SLOT_Y_BIAS
        LD (HL),A
        INC HL
        LD (HL),C
        INC HL
        LD (HL),B
        INC HL
        LD A,(IX+FG_X)
        ADD A,A
        NEG
        ADD A,SLOT_X_FROM
        LD (HL),A
        INC HL
        RET

; HL -> a slot: it is empty, and HL moves to the next.
clear_slot:
        LD (HL),0
        INC HL
        INC HL
        INC HL
        INC HL
        RET
