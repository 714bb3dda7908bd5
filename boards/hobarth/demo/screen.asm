; Glowbug's drawing: the palette bank, the window's cells in video RAM, the garden, the
; flashes on the top line (boards/common/demo/top_line.asm draws the rest of it) and the
; sprites.

; A = the palette bank, 0 to 3: cells drawn from now on and every sprite take it.
set_palette_bank:
        LD (PALETTE_LOW),A      ; bit 0
        RRCA
        LD (PALETTE_HIGH),A     ; bit 1
        RET

; B = window x, C = window y: HL = the video cell there, VIDEO_RAM + (31 - x) x 32 + y.
; Changes AF.
cell_address:
        LD A,31
        SUB B
        LD L,A
        LD H,0
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        ADD HL,HL
        LD A,L
        OR C
        LD L,A
        LD A,H
        ADD A,VIDEO_RAM >> 8
        LD H,A
        RET

; DE -> a text of nine characters, shown across the middle of the garden.
draw_banner:
        LD BC,BANNER_X * 256 + BANNER_Y
        CALL cell_address
        JP draw_text

; The hedge around the garden.
draw_garden:
        LD B,0
garden_rows:
        LD C,FIELD_TOP
        CALL cell_address
        LD (HL),T_HEDGE
        LD C,FIELD_BOTTOM
        CALL cell_address
        LD (HL),T_HEDGE
        INC B
        LD A,B
        CP 32
        JR C,garden_rows
        LD C,FIELD_TOP + 1
garden_sides:
        LD B,FIELD_LEFT
        CALL cell_address
        LD (HL),T_HEDGE
        LD B,FIELD_RIGHT
        CALL cell_address
        LD (HL),T_HEDGE
        INC C
        LD A,C
        CP FIELD_BOTTOM
        JR C,garden_sides
        RET

; The top line (score, level, lives) and the flashes, after the screen was cleared.
draw_hud:
        CALL draw_top_line
        ; fall through

; One icon for each flash left, from the left.
draw_flashes:
        LD A,(flashes)
        LD D,A
        LD BC,FLASHES_X * 256 + ICON_Y
        LD E,START_FLASHES
flash_icons:
        CALL cell_address
        LD A,D
        OR A
        LD A,T_BLANK
        JR Z,flash_icon
        LD A,T_FLASH
        DEC D
flash_icon:
        LD (HL),A
        INC B
        INC B
        DEC E
        JR NZ,flash_icons
        RET

; buds_left buds at free places of the lattice, away from the glowbug's start.
plant_buds:
        LD A,(buds_left)
        LD B,A
plant_next:
        PUSH BC
plant_try:
        LD B,BUD_COLUMNS
        CALL random_below
        LD D,A
        ADD A,A
        ADD A,D
        ADD A,BUD_FIRST_X
        LD D,A                  ; x
        LD B,BUD_ROWS
        CALL random_below
        LD E,A
        ADD A,A
        ADD A,E
        ADD A,BUD_FIRST_Y
        LD C,A                  ; y
        LD B,D
        LD A,B
        SUB KEEP_CLEAR_MIN
        CP KEEP_CLEAR_MAX - KEEP_CLEAR_MIN + 1
        JR NC,plant_here
        LD A,C
        SUB KEEP_CLEAR_MIN
        CP KEEP_CLEAR_MAX - KEEP_CLEAR_MIN + 1
        JR C,plant_try          ; in the middle
plant_here:
        CALL cell_address
        LD A,(HL)
        CP T_BLANK
        JR NZ,plant_try         ; a bud is there already
        LD (HL),T_BUD
        POP BC
        DJNZ plant_next
        RET

; The sprites from the figures: the glowbug, the spiders, the flash's four parts.
place_sprites:
        LD HL,SPRITES + SLOT_GLOWBUG * SPRITE_BYTES
        CALL glowbug_code
        JR Z,place_no_glowbug
        LD C,A
        LD A,(glowbug_x)
        ADD A,A
        ADD A,SLOT_X_BIAS
        LD (HL),A
        INC HL
        LD (HL),C
        INC HL
        LD (HL),C_GLOWBUG
        INC HL
        LD A,(glowbug_y)
        ADD A,A
        ADD A,SLOT_Y_BIAS
        LD (HL),A
        INC HL
        JR place_spiders
place_no_glowbug:
        LD (HL),0
        INC HL
        INC HL
        INC HL
        INC HL
place_spiders:
        LD IX,spiders
        LD A,(spider_count)
        LD C,A
        LD B,MAX_SPIDERS
place_spider:
        LD A,C
        OR A
        JR Z,place_no_spider
        DEC C
        LD A,(IX+SP_X)
        ADD A,A
        ADD A,SLOT_X_BIAS
        LD (HL),A
        INC HL
        LD A,(IX+SP_ANIM)
        RRCA
        RRCA
        AND 1
        ADD A,S_SPIDER
        LD (HL),A
        INC HL
        LD A,(IX+SP_STUN)
        OR A
        LD A,C_SPIDER
        JR Z,place_spider_colour
        LD A,C_STUNNED
place_spider_colour:
        LD (HL),A
        INC HL
        LD A,(IX+SP_Y)
        ADD A,A
        ADD A,SLOT_Y_BIAS
        LD (HL),A
        INC HL
        JR place_spider_next
place_no_spider:
        LD (HL),0
        INC HL
        INC HL
        INC HL
        INC HL
place_spider_next:
        LD DE,SPIDER_BYTES
        ADD IX,DE
        DJNZ place_spider
        ; The flash: four sprites around the glowbug, while it lasts.
        LD A,(burst)
        OR A
        JR Z,place_no_burst
        LD DE,0xFCFC            ; D = x offset, E = y offset: -4, -4, above left
        LD C,S_BURST
        CALL place_burst_part
        LD DE,0x04FC            ; above right
        CALL place_burst_part
        LD DE,0xFC04            ; below left
        CALL place_burst_part
        LD DE,0x0404            ; below right
        JP place_burst_part
place_no_burst:
        LD B,4
place_burst_off:
        LD (HL),0
        INC HL
        INC HL
        INC HL
        INC HL
        DJNZ place_burst_off
        RET

; HL -> a slot, D and E the part's offsets from the glowbug, C its code: the slot is
; filled, HL moves to the next slot and C to the next code.
place_burst_part:
        LD A,(glowbug_x)
        ADD A,D
        ADD A,A
        ADD A,SLOT_X_BIAS
        LD (HL),A
        INC HL
        LD (HL),C
        INC C
        INC HL
        LD (HL),C_BURST
        INC HL
        LD A,(glowbug_y)
        ADD A,E
        ADD A,A
        ADD A,SLOT_Y_BIAS
        LD (HL),A
        INC HL
        RET

; A = the glowbug's sprite code with its facing, Z set when it is not shown: it blinks
; while it cannot be caught, and its light is out once it is.
glowbug_code:
        LD A,(state)
        CP ST_CAUGHT
        JR NZ,glowbug_flying
        LD A,(glowbug_facing)
        OR S_DIMMED
        RET                     ; never 0
glowbug_flying:
        LD A,(grace)
        AND 4
        JR Z,glowbug_shown
        XOR A                   ; a blink off
        RET
glowbug_shown:
        LD A,(glowbug_wings)
        RRCA
        RRCA
        AND 1
        ADD A,S_GLOWBUG
        LD B,A
        LD A,(glowbug_facing)
        OR B
        RET                     ; never 0
