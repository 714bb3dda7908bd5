; Glowbug's spiders: each walks straight in one of four ways at the level's speed and
; chooses again after a while or at the hedge, turning toward the glowbug by the
; level's chance and otherwise any way at random. A stunned spider stands still.

move_spiders:
        LD A,(spider_count)
        OR A
        RET Z
        LD B,A
        LD IX,spiders
move_spiders_next:
        PUSH BC
        CALL move_spider
        POP BC
        LD DE,SPIDER_BYTES
        ADD IX,DE
        DJNZ move_spiders_next
        RET

; IX -> a spider.
move_spider:
        LD A,(IX+SP_STUN)
        OR A
        JR Z,spider_awake
        DEC (IX+SP_STUN)
        RET
spider_awake:
        LD A,(spider_speed)
        ADD A,(IX+SP_ACC)
        LD (IX+SP_ACC),A
        RET NC                  ; no step this frame
        INC (IX+SP_ANIM)
        LD C,(IX+SP_X)
        LD B,(IX+SP_Y)
        LD A,(IX+SP_DIR)
        OR A
        JR NZ,spider_not_right
        INC C
        JR spider_stepped
spider_not_right:
        DEC A
        JR NZ,spider_not_left
        DEC C
        JR spider_stepped
spider_not_left:
        DEC A
        JR NZ,spider_not_up
        DEC B
        JR spider_stepped
spider_not_up:
        INC B
spider_stepped:
        LD A,C
        CP FIELD_MIN_X
        JR C,choose_way         ; at the hedge: it stays and chooses again
        CP FIELD_MAX_X + 1
        JR NC,choose_way
        LD A,B
        CP FIELD_MIN_Y
        JR C,choose_way
        CP FIELD_MAX_Y + 1
        JR NC,choose_way
        LD (IX+SP_X),C
        LD (IX+SP_Y),B
        DEC (IX+SP_TIMER)
        RET NZ
        ; fall through

; IX -> a spider: its new way, and the steps before it chooses again.
choose_way:
        CALL random
        LD C,A
        LD A,(chase_chance)
        CP C
        JR C,wander
        JR Z,wander
        ; Toward the glowbug, along the longer way.
        LD A,(glowbug_x)
        SUB (IX+SP_X)
        LD D,A                  ; across, signed
        CALL absolute
        LD E,A
        LD A,(glowbug_y)
        SUB (IX+SP_Y)
        LD H,A                  ; down, signed
        CALL absolute
        CP E
        JR NC,chase_down_or_up
        LD A,D
        OR A
        LD A,DIR_RIGHT
        JP P,set_way
        LD A,DIR_LEFT
        JR set_way
chase_down_or_up:
        LD A,H
        OR A
        LD A,DIR_DOWN
        JP P,set_way
        LD A,DIR_UP
        JR set_way
wander:
        LD A,C
        AND 3
set_way:
        LD (IX+SP_DIR),A
        CALL random
        AND 31
        ADD A,12
        LD (IX+SP_TIMER),A
        RET
