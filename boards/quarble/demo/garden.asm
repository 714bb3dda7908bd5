; The garden: 13 x 15 plots of 2 x 2 cells inside the fence. Each plot's kind is in
; the page plot_kind and the ticks left in its stage in plot_timer, both indexed by
; the plot number 16 * row + column. Sprouts appear on empty plots at random, ripen,
; grow old, turn to thorns and wither.

; plot_cell: A = plot number -> B = X, C = Y of its top-left cell.
plot_cell:
        LD C,A
        AND 0x0F
        ADD A,A
        INC A
        LD B,A                  ; X = 1 + 2 * column
        LD A,C
        AND 0xF0
        RRCA
        RRCA
        RRCA
        ADD A,3
        LD C,A                  ; Y = 3 + 2 * row
        RET

; plot_position: A = plot number -> D = x, E = y, the arcade pixel of its top left.
plot_position:
        LD E,A
        AND 0x0F
        ADD A,A
        ADD A,A
        ADD A,A
        ADD A,A
        ADD A,GARDEN_LEFT
        LD D,A
        LD A,E
        AND 0xF0
        ADD A,GARDEN_TOP
        LD E,A
        RET

; draw_picture: the four tiles from A on, top left, top right, bottom left, bottom
; right, at the 2 x 2 cells from (B, C), in text_colour. Keeps BC.
draw_picture:
        CALL put_tile
        INC B
        INC A
        CALL put_tile
        INC C
        INC A
        DEC B
        CALL put_tile
        INC B
        INC A
        CALL put_tile
        DEC B
        DEC C
        RET

; draw_plot: plot A as its kind shows it. Uses everything but IX.
draw_plot:
        LD L,A
        LD H,HIGH plot_kind
        LD E,(HL)
        CALL plot_cell
        LD A,E
        ADD A,A
        LD E,A
        LD D,0
        LD HL,kind_pictures
        ADD HL,DE
        LD A,(HL)               ; colour
        LD (text_colour),A
        INC HL
        LD A,(HL)               ; first tile
        CP T_BLANK
        JR NZ,draw_picture
        CALL put_tile           ; an empty plot: four blanks
        INC B
        CALL put_tile
        INC C
        CALL put_tile
        DEC B
        CALL put_tile
        DEC C
        RET

; The picture of each kind: colour, first tile.
kind_pictures:
        DEFB C_BLACK, T_BLANK           ; KIND_EMPTY: drawn as four blanks below
        DEFB C_BLACK, T_BLANK           ; KIND_WALL, never drawn
        DEFB C_GREEN, T_HEDGE
        DEFB C_GREEN, T_SPROUT
        DEFB C_RIPE, T_GRAIN
        DEFB C_OLD, T_GRAIN
        DEFB C_PURPLE, T_THORN

; new_garden: every plot empty, the walls round it, the hedges of the level's layout,
; all drawn.
new_garden:
        LD HL,plot_kind
        LD B,0
ng_kind:
        LD A,L
        AND 0x0F
        CP PLOT_COLUMNS
        LD A,KIND_WALL
        JR NC,ng_set
        LD A,L
        CP 16 * PLOT_ROWS
        LD A,KIND_WALL
        JR NC,ng_set
        LD A,KIND_EMPTY
ng_set:
        LD (HL),A
        INC L
        DJNZ ng_kind
        ; The layout: levels 1, 4, 7 ... take the first, 2, 5 ... the second.
        LD A,(level)
        DEC A
ng_layout:
        SUB 3
        JR NC,ng_layout
        ADD A,3
        ADD A,A
        LD E,A
        LD D,0
        LD HL,hedge_layouts
        ADD HL,DE
        LD E,(HL)
        INC HL
        LD D,(HL)
ng_hedge:
        LD A,(DE)
        CP 0xFF
        JR Z,ng_drawn
        LD L,A
        LD H,HIGH plot_kind
        LD (HL),KIND_HEDGE
        INC DE
        JR ng_hedge
ng_drawn:
        XOR A
        LD (growing),A
        LD A,(spawn_ticks)
        LD (spawn_timer),A
        ; Draw every plot of the garden.
        XOR A
ng_draw:
        PUSH AF
        LD L,A
        LD H,HIGH plot_kind
        LD A,(HL)
        CP KIND_WALL
        JR Z,ng_next
        POP AF
        PUSH AF
        CALL draw_plot
ng_next:
        POP AF
        INC A
        CP 16 * PLOT_ROWS
        JR NZ,ng_draw
        RET

; grow_garden: one tick of every growing plot; a stage that ends gives way to the
; next, and withered thorns leave the plot empty.
grow_garden:
        LD HL,plot_kind
gg_next:
        LD A,(HL)
        CP KIND_SPROUT
        JR C,gg_skip
        INC H                   ; plot_timer, the same plot
        DEC (HL)
        JR NZ,gg_counted
        DEC H
        PUSH HL
        CALL next_stage
        POP HL
        JR gg_skip
gg_counted:
        DEC H
gg_skip:
        INC L
        JR NZ,gg_next
        RET

; next_stage: the plot at HL (in plot_kind) moves on from kind A to the next stage,
; with that stage's ticks; withered thorns leave it empty.
next_stage:
        INC A
        CP KIND_THORN + 1
        JR C,ns_set
        PUSH HL
        LD HL,growing
        DEC (HL)
        POP HL
        XOR A                   ; KIND_EMPTY
ns_set:
        LD (HL),A
        SUB KIND_SPROUT         ; the ticks of the new stage: grow_ticks is a sprout's
        JR C,ns_drawn           ; an empty plot counts nothing
        LD E,A
        LD D,0
        PUSH HL
        LD HL,grow_ticks
        ADD HL,DE
        LD A,(HL)
        POP HL
        INC H
        LD (HL),A
        DEC H
ns_drawn:
        LD A,L
        JP draw_plot

; sow: while fewer plots grow than the level allows, a sprout every spawn_ticks
; ticks on an empty plot picked at random, never the chick's.
sow:
        LD HL,spawn_timer
        DEC (HL)
        RET NZ
        LD A,(spawn_ticks)
        LD (HL),A
        LD A,(most_growing)
        LD B,A
        LD A,(growing)
        CP B
        RET NC
        LD C,8                  ; tries
sw_try:
        PUSH BC
        CALL random
        POP BC
        LD L,A
        LD H,HIGH plot_kind
        LD A,(HL)
        CP KIND_EMPTY
        JR NZ,sw_again
        LD A,(chick_plot)
        CP L
        JR Z,sw_again
        LD (HL),KIND_SPROUT
        INC H
        LD A,(grow_ticks)
        LD (HL),A
        LD A,L
        LD HL,growing
        INC (HL)
        JP draw_plot
sw_again:
        DEC C
        JR NZ,sw_try
        RET
