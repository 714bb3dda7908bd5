; The keys, read once per step from the board's input bytes (a bit reads 0 while
; its key is held) into the KEY_ bits of keys, held = 1.

read_keys:
        LD A,(keys)
        LD (keys_before),A
        LD C,0
        LD A,(INPUT0)
        BIT 0,A
        JR NZ,read_keys_no_up
        SET KEY_UP,C
read_keys_no_up:
        BIT 5,A
        JR NZ,read_keys_no_left
        SET KEY_LEFT,C
read_keys_no_left:
        BIT 4,A
        JR NZ,read_keys_no_right
        SET KEY_RIGHT,C
read_keys_no_right:
        LD A,(INPUT2)
        BIT 6,A
        JR NZ,read_keys_no_down
        SET KEY_DOWN,C
read_keys_no_down:
        LD A,(INPUT1)
        BIT 7,A
        JR NZ,read_keys_no_start
        SET KEY_START,C
read_keys_no_start:
        LD A,C
        LD (keys),A
        RET

; start_pressed: Z clear when '1' went down at this step.
start_pressed:
        LD A,(keys_before)
        CPL
        LD B,A
        LD A,(keys)
        AND B
        AND 1 SHL KEY_START
        RET
