; A Hobarth program run past its program ROMs (0x0000-0x3FFF) into the addresses no
; file holds, before the data files at 0x8000-0xAFFF.
        ORG 0x0000
        DEFS 0x4000, 0xC9
        LD A,1
        RET
        ORG 0x8000
        DEFS 0xB000 - $, 0x55
