; Text and numbers in the lane pairs, one character per slot (art/font.art).

; print_at: the text at HL (ASCII, 0-terminated) in lane pair C, its first character in
; slot B and each next one in the slot below, to its right (on a still lane pair slot 14
; is the window's first character position, x = 0). Keeps C.
print_at:
        LD A,(HL)
        OR A
        RET Z
        INC HL
        PUSH HL
        SUB ' '
        LD E,A
        LD D,0
        LD HL,char_objects
        ADD HL,DE
        LD A,(HL)
        LD E,B
        CALL put_slot
        POP HL
        DEC B
        JR print_at

; print_centred: the text at HL across the still lane pair C, centred in the window; a
; text of an odd spare width moves its lane pair two pixels right. Keeps C.
print_centred:
        PUSH HL
        LD B,0
print_centred_count:
        LD A,(HL)
        OR A
        JR Z,print_centred_counted
        INC B
        INC HL
        JR print_centred_count
print_centred_counted:
        LD A,VISIBLE_SLOTS
        SUB B
        SRL A                   ; the characters left of the text; carry: half a one more
        LD B,A
        LD A,0
        JR NC,print_centred_even
        LD A,8                  ; two pixels, in quarter pixels
print_centred_even:
        PUSH BC
        CALL set_lane
        POP BC
        LD A,VISIBLE_SLOTS
        SUB B
        LD B,A
        POP HL
        JR print_at

; print_bcd: the two BCD digits of A at slots B and B - 1 of lane pair C; B ends two
; slots on. Keeps C.
print_bcd:
        PUSH AF
        RRCA
        RRCA
        RRCA
        RRCA
        AND 0x0F
        CALL put_digit
        POP AF
        AND 0x0F
; put_digit: the digit A at slot B of lane pair C; B moves one slot on. Keeps C.
put_digit:
        ADD A,OBJ_DIGIT0
        LD E,B
        CALL put_slot
        DEC B
        RET

; print_score: the BCD word at HL as five digits (its four and a last 0) from slot B.
print_score:
        INC HL
        LD A,(HL)
        DEC HL
        PUSH HL
        CALL print_bcd
        POP HL
        LD A,(HL)
        CALL print_bcd
        XOR A
        JR put_digit

; The object of each character from ' ' to '_'; '*' is a spark, '#' a rock, '>' the ship.
; Characters the font has no picture for are blank.
char_objects:
        DEFB OBJ_BLANK, 0, 0, OBJ_ROCK, 0, 0, 0, 0              ; space ! " # $ % & '
        DEFB 0, 0, OBJ_SPARK, 0, 0, 0, 0, 0                     ; ( ) * + , - . /
        DEFB 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17     ; 0 .. 7
        DEFB 0x18, 0x19, 0, 0, 0, 0, OBJ_SHIP, 0                ; 8 9 : ; < = > ?
        DEFB 0, 0x1A, 0, 0, 0x1B, 0x1C, 0x1D, 0x1E              ; @ A B C D E F G
        DEFB 0x1F, 0x20, 0, 0x21, 0x22, 0x23, 0x24, 0x10        ; H I J K L M N O
        DEFB 0x25, 0, 0x26, 0x27, 0x28, 0, 0x29, 0x2A           ; P Q R S T U V W
        DEFB 0, 0x2B, 0, 0, 0, 0, 0, 0                          ; X Y Z [ \ ] ^ _
