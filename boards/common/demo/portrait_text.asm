; Cells and text on the 28 x 36 portrait screen of the boards that store their
; playfield turned a quarter (Zoop Quarble, Zoop Trovel), for their games. A cell is
; named by its screen column X (0 left .. 27 right) and row Y (0 top .. 35 bottom);
; video RAM holds them in three bands:
;   rows 2-33, the playfield: offset = 32 * (29 - X) + (Y - 2)
;   rows 0-1, the top:        offset = 32 * (30 + Y) + (29 - X)
;   rows 34-35, the bottom:   offset = 32 * (Y - 34) + (29 - X)
; Letters, digits and punctuation use their ASCII codes as tile codes.
;
; The including program defines, before it INCLUDEs this file:
;   TILE_RAM     the tile-code RAM, on a 2 KB boundary, with the colour RAM 0x400 above
;   T_DIGIT_0    the tile of '0', the other digits after it
;   text_colour  a byte of RAM: the colour code the cells are written in

; cell_address: B = X, C = Y -> HL = tile RAM address of the cell. Uses A; keeps BC
; and DE.
cell_address:
        PUSH DE
        LD A,C
        CP 2
        JR C,ca_top
        CP 34
        JR NC,ca_bottom
        SUB 2
        LD E,A                  ; column in RAM: Y - 2
        LD A,29
        SUB B                   ; row in RAM: 29 - X
        JR ca_combine
ca_top:
        ADD A,30
        JR ca_edge
ca_bottom:
        SUB 34
ca_edge:
        LD D,A                  ; row in RAM
        LD A,29
        SUB B
        LD E,A                  ; column in RAM: 29 - X
        LD A,D
ca_combine:                     ; A = row, E = column
        LD L,A
        LD H,0
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        LD D,HIGH TILE_RAM
        ADD HL,DE
        POP DE
        RET

; put_tile: A = tile code at (B, C) in the colour at text_colour. Keeps A, BC and
; DE; uses HL.
put_tile:
        PUSH AF
        CALL cell_address
        POP AF
        LD (HL),A
        SET 2,H                 ; the same cell in colour RAM
        PUSH AF
        LD A,(text_colour)
        LD (HL),A
        POP AF
        RET

; set_colour: colour A at (B, C), the tile left as it is. Keeps A, BC and DE.
set_colour:
        PUSH AF
        CALL cell_address
        POP AF
        SET 2,H
        LD (HL),A
        RET

; fill_row: D cells of tile A from (B, C) rightward. Leaves B after them.
fill_row:
        CALL put_tile
        INC B
        DEC D
        JR NZ,fill_row
        RET

; print: the zero-terminated text at IX from (B, C) rightward. Leaves B after the
; text and IX on its zero.
print:
        LD A,(IX+0)
        OR A
        RET Z
        CALL put_tile
        INC IX
        INC B
        JR print

; print_at: the text at IX with its place in front, X, Y, colour, then the letters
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
        CALL put_tile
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
        CALL print_digit        ; the highest byte's low digit
        LD A,D
        CALL print_bcd
        LD A,E
        CALL print_bcd
        LD A,T_DIGIT_0
        CALL put_tile
        INC B
        RET
