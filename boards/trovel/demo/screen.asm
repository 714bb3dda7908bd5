; Drawing cells by screen position: B = screen column sx (0..27), C = screen row sy
; (0..35). The colour comes from text_colour.

; HL = the video offset of cell (B, C); DE = what to add for the cell to its right.
; Keeps BC.
cell_address:
        LD A,C
        CP 2
        JR C,ca_top
        CP 34
        JR NC,ca_bottom
        ; Playfield: offset 32 * (29 - sx) + (sy - 2); the next cell right is 32 less.
        LD A,29
        SUB B
        LD L,A
        LD H,0
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        LD A,C
        SUB 2
        OR L
        LD L,A
        LD DE,-32
        RET
ca_top:                         ; rows 0, 1 are video rows 30, 31
        LD A,C
        ADD A,30
        JR ca_edge
ca_bottom:                      ; rows 34, 35 are video rows 0, 1
        LD A,C
        SUB 34
ca_edge:                        ; offset 32 * row + (29 - sx); the next cell right is 1 less
        LD L,A
        LD H,0
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        LD A,29
        SUB B
        OR L
        LD L,A
        LD DE,-1
        RET

; Tile A in text_colour at (B, C). Keeps AF, BC and DE.
set_cell:
        PUSH DE
        PUSH AF
        CALL cell_address
        LD DE,TILE_RAM
        ADD HL,DE
        POP AF
        LD (HL),A
        PUSH AF
        LD DE,COLOUR_RAM - TILE_RAM
        ADD HL,DE
        LD A,(text_colour)
        LD (HL),A
        POP AF
        POP DE
        RET

; Colour A at (B, C), the tile left as it is. Keeps BC and DE.
set_colour:
        PUSH DE
        PUSH AF
        CALL cell_address
        LD DE,COLOUR_RAM
        ADD HL,DE
        POP AF
        LD (HL),A
        POP DE
        RET

; D cells of tile A from (B, C) to the right, or downward for fill_column.
fill_row:
        CALL set_cell
        INC B
        DEC D
        JR NZ,fill_row
        RET
fill_column:
        CALL set_cell
        INC C
        DEC D
        JR NZ,fill_column
        RET

; The zero-terminated text at IX from (B, C) to the right.
print:
        CALL cell_address
pr_next:
        LD A,(IX+0)
        OR A
        RET Z
        PUSH HL
        PUSH DE
        LD DE,TILE_RAM
        ADD HL,DE
        LD (HL),A
        LD DE,COLOUR_RAM - TILE_RAM
        ADD HL,DE
        LD A,(text_colour)
        LD (HL),A
        POP DE
        POP HL
        ADD HL,DE
        INC IX
        JR pr_next

; print_at: the text at IX with its place in front: sx, sy, colour, then the letters
; and a zero. Leaves IX after the zero.
print_at:
        LD B,(IX+0)
        LD C,(IX+1)
        LD A,(IX+2)
        LD (text_colour),A
        INC IX
        INC IX
        INC IX
        CALL print
        INC IX
        RET

; print_list: print_at for each text of the list at IX, up to a 0xFF.
print_list:
        LD A,(IX+0)
        INC A
        RET Z
        CALL print_at
        JR print_list

; print_bcd: A as two decimal digits at (B, C); B moves on by two.
print_bcd:
        PUSH AF
        RRCA
        RRCA
        RRCA
        RRCA
        CALL print_digit
        POP AF
print_digit:
        AND 0x0F
        ADD A,T_DIGIT_0
        CALL set_cell
        INC B
        RET

; print_points: the three BCD bytes at HL (tens of points, low byte first, at most
; 99999) as six digits at (B, C), the last one the points' own 0.
print_points:
        LD E,(HL)
        INC HL
        LD D,(HL)
        INC HL
        LD A,(HL)
        PUSH DE
        CALL print_digit        ; the highest byte's low digit
        POP DE
        PUSH DE
        LD A,D
        CALL print_bcd
        POP DE
        LD A,E
        CALL print_bcd
        LD A,T_DIGIT_0
        CALL set_cell
        INC B
        RET

; clear_cellar: blank and black inside the walls, columns 1 to 26 of rows 3 to 32.
clear_cellar:
        LD A,C_BLACK
        LD (text_colour),A
        LD C,3
cc_row:
        LD B,1
        LD D,26
        LD A,T_BLANK
        CALL fill_row
        INC C
        LD A,C
        CP 33
        JR NZ,cc_row
        RET

; draw_walls: the bricks round the cellar, drawn afresh in the tile bank of the
; moment: each cell is written blank first, so that even a brick already there is
; listed and drawn again.
draw_walls:
        LD BC,0x0002            ; rows 2 and 33, columns 0 to 27
dw_across:
        CALL wall_cell
        LD C,33
        CALL wall_cell
        LD C,2
        INC B
        LD A,B
        CP SCREEN_COLUMNS
        JR NZ,dw_across
        LD BC,0x0003            ; columns 0 and 27, rows 3 to 32
dw_down:
        CALL wall_cell
        LD B,SCREEN_COLUMNS - 1
        CALL wall_cell
        LD B,0
        INC C
        LD A,C
        CP 33
        JR NZ,dw_down
        RET
wall_cell:
        LD A,C_BLACK
        LD (text_colour),A
        LD A,T_BLANK
        CALL set_cell
        LD A,C_WALL
        LD (text_colour),A
        LD A,T_BRICK
        JP set_cell

; hide_sprites: every slot past the right edge.
hide_sprites:
        LD HL,SPRITE_POS
        LD B,8
hs_next:
        LD (HL),SPRITE_HIDDEN
        INC HL
        INC HL
        DJNZ hs_next
        RET

; place_sprite: slot B at arcade (D = x, E = y) with attribute C and colour A. Uses
; HL; keeps BC and DE.
place_sprite:
        PUSH AF
        LD A,B
        ADD A,A
        LD L,A
        LD H,0
        PUSH HL
        PUSH DE
        LD DE,SPRITE_POS
        ADD HL,DE
        LD A,SPRITE_LEFT
        POP DE
        SUB D
        LD (HL),A
        INC HL
        LD A,SPRITE_TOP - 256   ; 272 - y fits a byte for every y from 17 up
        SUB E
        LD (HL),A
        POP HL
        PUSH DE
        LD DE,SPRITE_ATTR
        ADD HL,DE
        POP DE
        LD (HL),C
        INC HL
        POP AF
        LD (HL),A
        RET

; hide_slot: slot B past the right edge. Uses A, HL.
hide_slot:
        LD A,B
        ADD A,A
        ADD A,LOW SPRITE_POS
        LD L,A
        LD H,HIGH SPRITE_POS
        LD (HL),SPRITE_HIDDEN
        RET
