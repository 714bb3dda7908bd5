; The test board's demo program: copies the first input latch to 8000 and counts
; round its loop at 8002, forever. The board draws its frames from 8000.
        org 0
        ld sp, 0FF00h
loop:   ld a, (0F100h)
        ld (8000h), a
        ld hl, (8002h)
        inc hl
        ld (8002h), hl
        jr loop
        if $ > 100h
        .error "the program passes its 256-byte ROM"
        endif
        ds 100h - $, 0
