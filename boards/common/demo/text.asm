; Text that reads in a window where one video cell is 2 x 2 pixels: 3 x 5 pixel
; glyphs drawn with the sixteen quadrant tiles, and logos drawn one cell per pixel.
; Shared by the demo games of the boards whose cells are that small.
;
; A glyph fills 2 x 3 cells (4 x 6 pixels: the glyph, a blank column at its right and
; a blank row below it), so a line of text is 3 cells high and holds 16 characters in
; 32 cells. The quadrant tiles are sixteen consecutive tile codes: code text_base + q
; lights the quarter of the cell for each bit of q (bit 0 top-left, bit 1 top-right,
; bit 2 bottom-left, bit 3 bottom-right); text_base + 0 is blank and text_base + 15 a
; full block. Choosing text_base chooses the text's tile set (its colour, where the
; colour goes with the code).
;
; The including program defines, before it INCLUDEs this file:
;   CELL_RIGHT   the video RAM step from a cell to the cell right of it in the window
;   CELL_DOWN    the step to the cell below it
;   text_base    a byte of RAM: the quadrant tiles' first code
;   cell_address B = window x, C = window y: HL = that video cell (changes AF)

; A glyph: five rows of three pixels, the leftmost in bit 2. Assembled as the six
; quadrant codes of its cells, row by row, left cell first.
QUADRANT MACRO upper,lower,shift
        DEFB (((upper) SHR ((shift) + 1)) AND 1) + (((upper) SHR (shift)) AND 1) * 2 + (((lower) SHR ((shift) + 1)) AND 1) * 4 + (((lower) SHR (shift)) AND 1) * 8
        ENDM
GLYPH   MACRO row0,row1,row2,row3,row4
        QUADRANT row0,row1,1
        QUADRANT (row0) SHL 1,(row1) SHL 1,0
        QUADRANT row2,row3,1
        QUADRANT (row2) SHL 1,(row3) SHL 1,0
        QUADRANT row4,0,1
        QUADRANT (row4) SHL 1,0,0
        ENDM

GLYPH_BYTES     EQU 6
GLYPH_FIRST     EQU 0x20            ; the table runs from ' ' to '_'
GLYPH_COUNT     EQU 0x40

; A, a character: the video cell pointer HL moves on by one glyph, and the glyph is
; drawn there. Characters outside the table draw as blanks. Changes AF, BC, DE.
draw_glyph:
        SUB GLYPH_FIRST
        CP GLYPH_COUNT
        JR C,glyph_known
        XOR A
glyph_known:
        PUSH HL
        LD L,A
        LD H,0
        ADD HL,HL
        LD D,H
        LD E,L
        ADD HL,HL
        ADD HL,DE                   ; x 6
        LD DE,glyphs
        ADD HL,DE
        EX DE,HL                    ; DE -> the glyph's six codes
        POP HL
        LD A,(text_base)
        LD C,A
        LD B,3
glyph_row:
        LD A,(DE)
        INC DE
        ADD A,C
        LD (HL),A
        PUSH DE
        LD DE,CELL_RIGHT
        ADD HL,DE
        POP DE
        LD A,(DE)
        INC DE
        ADD A,C
        LD (HL),A
        PUSH DE
        LD DE,CELL_DOWN - CELL_RIGHT
        ADD HL,DE
        POP DE
        DJNZ glyph_row
        LD DE,2 * CELL_RIGHT - 3 * CELL_DOWN
        ADD HL,DE
        RET

; HL = the video cell of the text's top-left, DE -> characters ending in 0. Leaves HL
; one glyph after the last and DE after the 0. Changes AF, BC.
draw_text:
        LD A,(DE)
        INC DE
        OR A
        RET Z
        PUSH DE
        CALL draw_glyph
        POP DE
        JR draw_text

; HL -> texts: x, y (window cells), characters, 0; the list ends with 0xFF. Changes
; AF, BC, DE, HL.
draw_text_list:
        LD A,(HL)
        CP 0xFF
        RET Z
        LD B,A
        INC HL
        LD C,(HL)
        INC HL
        PUSH HL
        CALL cell_address
        POP DE
        CALL draw_text
        EX DE,HL
        JR draw_text_list

; HL = the video cell of the text's top-left, DE -> characters ending in 0, BC -> as
; many characters, those drawn there before: only the characters that differ are drawn
; again, and BC's copy takes them. Changes AF, BC, DE, HL.
draw_text_changes:
        LD A,(DE)
        OR A
        RET Z
        PUSH DE
        PUSH BC
        LD E,A
        LD A,(BC)
        CP E
        JR Z,text_unchanged
        LD A,E
        LD (BC),A
        CALL draw_glyph
        JR text_changed
text_unchanged:
        LD DE,2 * CELL_RIGHT
        ADD HL,DE
text_changed:
        POP BC
        POP DE
        INC BC
        INC DE
        JR draw_text_changes

; HL = the video cell of the logo's top-left, DE -> the logo: rows of one tile code
; (that row's lit cells) and four bytes of 32 cells, the leftmost in bit 7 of the first
; byte; a code of 0 ends it. Only lit cells are written. Changes AF, BC, DE, HL.
draw_logo:
        LD A,(DE)
        INC DE
        OR A
        RET Z
        LD C,A
        PUSH HL
        LD B,4
logo_byte:
        PUSH BC
        LD A,(DE)
        INC DE
        LD B,8
logo_cell:
        RLA
        JR NC,logo_dark
        LD (HL),C
logo_dark:
        PUSH DE
        LD DE,CELL_RIGHT
        ADD HL,DE
        POP DE
        DJNZ logo_cell
        POP BC
        DJNZ logo_byte
        POP HL
        PUSH DE
        LD DE,CELL_DOWN
        ADD HL,DE
        POP DE
        JR draw_logo

; The glyphs of ' ' to '_'. Besides letters, digits and signs: '<' '>' '^' '_' are the
; arrows left, right, up and down.
glyphs:
        GLYPH 000b,000b,000b,000b,000b  ; ' '
        GLYPH 010b,010b,010b,000b,010b  ; '!'
        REPT 11                         ; '"' to ','
        GLYPH 0,0,0,0,0
        ENDM
        GLYPH 000b,000b,111b,000b,000b  ; '-'
        GLYPH 000b,000b,000b,000b,010b  ; '.'
        GLYPH 001b,001b,010b,100b,100b  ; '/'
        GLYPH 111b,101b,101b,101b,111b  ; '0'
        GLYPH 010b,110b,010b,010b,111b  ; '1'
        GLYPH 111b,001b,111b,100b,111b  ; '2'
        GLYPH 111b,001b,011b,001b,111b  ; '3'
        GLYPH 101b,101b,111b,001b,001b  ; '4'
        GLYPH 111b,100b,111b,001b,111b  ; '5'
        GLYPH 111b,100b,111b,101b,111b  ; '6'
        GLYPH 111b,001b,001b,010b,010b  ; '7'
        GLYPH 111b,101b,111b,101b,111b  ; '8'
        GLYPH 111b,101b,111b,001b,111b  ; '9'
        GLYPH 000b,010b,000b,010b,000b  ; ':'
        GLYPH 0,0,0,0,0                 ; ';'
        GLYPH 001b,010b,100b,010b,001b  ; '<' arrow left
        GLYPH 000b,111b,000b,111b,000b  ; '='
        GLYPH 100b,010b,001b,010b,100b  ; '>' arrow right
        GLYPH 111b,001b,011b,000b,010b  ; '?'
        GLYPH 0,0,0,0,0                 ; '@'
        GLYPH 010b,101b,111b,101b,101b  ; 'A'
        GLYPH 110b,101b,110b,101b,110b  ; 'B'
        GLYPH 011b,100b,100b,100b,011b  ; 'C'
        GLYPH 110b,101b,101b,101b,110b  ; 'D'
        GLYPH 111b,100b,110b,100b,111b  ; 'E'
        GLYPH 111b,100b,110b,100b,100b  ; 'F'
        GLYPH 011b,100b,101b,101b,011b  ; 'G'
        GLYPH 101b,101b,111b,101b,101b  ; 'H'
        GLYPH 111b,010b,010b,010b,111b  ; 'I'
        GLYPH 001b,001b,001b,101b,010b  ; 'J'
        GLYPH 101b,101b,110b,101b,101b  ; 'K'
        GLYPH 100b,100b,100b,100b,111b  ; 'L'
        GLYPH 101b,111b,111b,101b,101b  ; 'M'
        GLYPH 110b,101b,101b,101b,101b  ; 'N'
        GLYPH 010b,101b,101b,101b,010b  ; 'O'
        GLYPH 110b,101b,110b,100b,100b  ; 'P'
        GLYPH 010b,101b,101b,110b,011b  ; 'Q'
        GLYPH 110b,101b,110b,101b,101b  ; 'R'
        GLYPH 011b,100b,010b,001b,110b  ; 'S'
        GLYPH 111b,010b,010b,010b,010b  ; 'T'
        GLYPH 101b,101b,101b,101b,111b  ; 'U'
        GLYPH 101b,101b,101b,101b,010b  ; 'V'
        GLYPH 101b,101b,111b,111b,101b  ; 'W'
        GLYPH 101b,101b,010b,101b,101b  ; 'X'
        GLYPH 101b,101b,010b,010b,010b  ; 'Y'
        GLYPH 111b,001b,010b,100b,111b  ; 'Z'
        GLYPH 0,0,0,0,0                 ; '['
        GLYPH 0,0,0,0,0                 ; '\'
        GLYPH 0,0,0,0,0                 ; ']'
        GLYPH 010b,111b,010b,010b,010b  ; '^' arrow up
        GLYPH 010b,010b,010b,111b,010b  ; '_' arrow down
        IF $ - glyphs != GLYPH_COUNT * GLYPH_BYTES
        .ERROR The glyph table must hold every character from ' ' to '_'
        ENDIF
