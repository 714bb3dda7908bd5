; The two data files of the Juxlow demo, at the addresses they are loaded to:
; "juxlow.606" at 0x8000-0x87FF and "juxlow.607" at 0x8800-0x8FFF. The program ROM
; INCLUDEs this after its own 16 KB; the build cuts each file out of the image.
;
; The board exchanges bits 0 and 1 of every byte of "juxlow.606" after loading, so its
; bytes are stored here exchanged; the program reads the true values at 0x8000 and
; checks them against its own copy.

SWAPPED MACRO value
        DEFB ((value) AND 0xFC) OR (((value) AND 1) SHL 1) OR (((value) SHR 1) AND 1)
        ENDM

        ORG SPEED_TABLE
speeds:                         ; lane speeds, in scroll steps per interrupt (signed)
        SWAPPED 0x02
        SWAPPED 0xFD            ; -3
        SWAPPED 0x05
        SWAPPED 0xFA            ; -6
        SWAPPED 0x09
        SWAPPED 0x01
        SWAPPED 0xFE            ; -2
        SWAPPED 0x06
        DEFS COLOUR_CYCLE - $, 0x00

colour_cycle:                   ; colour fields of lane pair 2, eight steps
        DEFB 1, 2, 3, 4, 5, 6, 7, 0
        DEFS 0x9000 - $, 0x00
