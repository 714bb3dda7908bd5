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

; A as two hexadecimal digits at (B, C) and (B + 1, C).
print_hex:
        PUSH AF
        RRCA
        RRCA
        RRCA
        RRCA
        CALL hex_digit
        CALL set_cell
        INC B
        POP AF
        CALL hex_digit
        JP set_cell
hex_digit:
        AND 0x0F
        CP 10
        JR C,hd_number
        ADD A,T_LETTER_A - 10
        RET
hd_number:
        ADD A,T_DIGIT_0
        RET
