; Screen routines. Cells are addressed by screen column X (0 left .. 27 right) and
; row Y (0 top .. 35 bottom). Video RAM holds them in three bands:
;   rows 2-33, the playfield: offset = 32 * (29 - X) + (Y - 2)
;   rows 0-1, the top:        offset = 32 * (30 + Y) + (29 - X)
;   rows 34-35, the bottom:   offset = 32 * (Y - 34) + (29 - X)

; cell_address: B = X, C = Y -> HL = tile RAM address of the cell. Uses A, DE.
cell_address:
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
        RET

; put_tile: A = tile code at (B, C) in the colour at text_colour. Uses DE, HL.
put_tile:
        PUSH AF
        CALL cell_address
        POP AF
        LD (HL),A
        SET 2,H                 ; the same cell in colour RAM
        LD A,(text_colour)
        LD (HL),A
        RET

; get_tile: A = tile code at (B, C). Uses DE, HL.
get_tile:
        CALL cell_address
        LD A,(HL)
        RET

; print: the zero-terminated text at IX from (B, C) rightward. Letters, digits and
; punctuation use their ASCII codes as tile codes. Leaves B after the text.
print:
        LD A,(IX+0)
        OR A
        RET Z
        CALL put_tile
        INC IX
        INC B
        JR print

; print_hex: A as two hex digits at (B, C); B moves on by two.
print_hex:
        PUSH AF
        RRCA
        RRCA
        RRCA
        RRCA
        CALL print_nibble
        POP AF
print_nibble:
        AND 0x0F
        CP 10
        JR C,pn_digit
        ADD A,T_LETTER_A - T_DIGIT_0 - 10
pn_digit:
        ADD A,T_DIGIT_0
        CALL put_tile
        INC B
        RET

; print_bits: A as eight binary digits, bit 7 first, at (B, C).
print_bits:
        LD E,8
pb_next:
        RLCA
        PUSH AF
        PUSH DE
        LD A,T_DIGIT_0
        ADC A,0
        CALL put_tile
        POP DE
        POP AF
        INC B
        DEC E
        JR NZ,pb_next
        RET

; clear_screen: every tile blank, every colour black.
clear_screen:
        LD HL,TILE_RAM
        LD DE,TILE_RAM + 1
        LD BC,0x03FF
        LD (HL),T_BLANK
        LDIR
        LD HL,COLOUR_RAM
        LD DE,COLOUR_RAM + 1
        LD BC,0x03FF
        LD (HL),C_BLACK
        LDIR
        RET

; draw_border: walls round the playfield, rows 2 and 33, columns 0 and 27.
draw_border:
        LD A,C_BLUE
        LD (text_colour),A
        LD B,1
db_across:
        LD C,2
        LD A,T_WALL_H
        CALL put_tile
        LD C,33
        LD A,T_WALL_H
        CALL put_tile
        INC B
        LD A,B
        CP 27
        JR NZ,db_across
        LD C,3
db_down:
        LD B,0
        LD A,T_WALL_V
        CALL put_tile
        LD B,27
        LD A,T_WALL_V
        CALL put_tile
        INC C
        LD A,C
        CP 33
        JR NZ,db_down
        LD BC,0x0002
        LD A,T_CORNER_TL
        CALL put_tile
        LD BC,0x1B02
        LD A,T_CORNER_TR
        CALL put_tile
        LD BC,0x0021
        LD A,T_CORNER_BL
        CALL put_tile
        LD BC,0x1B21
        LD A,T_CORNER_BR
        CALL put_tile
        RET

; draw_dots: blank inside the walls, with a dot on every cell of even X and even Y
; and big dots in the four corners.
draw_dots:
        LD A,C_PEACH
        LD (text_colour),A
        LD C,3
dd_row:
        LD B,1
dd_cell:
        LD A,B
        OR C
        RRCA                    ; carry: X or Y odd
        LD A,T_BLANK
        JR C,dd_put
        LD A,T_DOT
dd_put:
        CALL put_tile
        INC B
        LD A,B
        CP 27
        JR NZ,dd_cell
        INC C
        LD A,C
        CP 33
        JR NZ,dd_row
        LD A,T_BIG_DOT
        LD BC,0x0204
        CALL put_tile
        LD A,T_BIG_DOT
        LD BC,0x1A04
        CALL put_tile
        LD A,T_BIG_DOT
        LD BC,0x0220
        CALL put_tile
        LD A,T_BIG_DOT
        LD BC,0x1A20
        CALL put_tile
        RET
