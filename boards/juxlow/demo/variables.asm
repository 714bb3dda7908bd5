; The game's variables, in the board's plain memory from 0x4000.
;
; The board takes 50 interrupts a second of its own time and draws every third; the
; programs draw 50 frames a second of real time, so a game step is 1/150 s as played
; (1/50 s with --true-clock). Speeds below are per step.

VARS            EQU 0x4000
tick_count      EQU 0x4000      ; word: one per interrupt taken, that is one per step
mode            EQU 0x4002      ; MODE_ATTRACT, MODE_PLAY, MODE_DYING or MODE_OVER
mode_timer      EQU 0x4003      ; word: steps left in MODE_DYING and MODE_OVER
rng             EQU 0x4005      ; word: the random generator's state, never 0
keys            EQU 0x4007      ; KEY_ bits held at this step
keys_before     EQU 0x4008      ; and at the one before
ship_x          EQU 0x4009      ; quarter pixels: window x = ship_x / 4 - 4
ship_y          EQU 0x400A      ; quarter pixels: window y = ship_y / 4
ship_turn       EQU 0x400B      ; 0, or TURNED while it flies left
score           EQU 0x400C      ; word: four BCD digits, tens of points
hi_score        EQU 0x400E      ; word: the best score since power-on, the same way
level           EQU 0x4010      ; BCD, from 1
level_index     EQU 0x4011      ; 0.. for the level tables, at most LEVEL_LAST
lives           EQU 0x4012
sparks_left     EQU 0x4013      ; sparks still to catch for the next level
flash_timer     EQU 0x4014      ; steps left of the new level's flash
sparkle_timer   EQU 0x4015      ; steps left of the caught spark's sparkle
sparkle_x       EQU 0x4016      ; sprite position of the sparkle, quarter pixels
sparkle_y       EQU 0x4017
games_played    EQU 0x4018
chance_rock     EQU 0x4019      ; a new slot is a rock below this random byte,
chance_spark    EQU 0x401A      ; a spark below this one,
chance_star     EQU 0x401B      ; a star below this one, else empty
zapper_max      EQU 0x401C      ; zappers at once on this level
found_x         EQU 0x401D      ; object_at: 4 (x + 4) of the slot's left edge
found_pair      EQU 0x401E      ; object_at: its lane pair
zapper_speed    EQU 0x4020      ; word: 1/256 quarter pixels per step
invulnerable    EQU 0x4022      ; word: steps left in which nothing hurts the ship

zappers         EQU 0x4040      ; ZAPPERS records of ZAPPER_SIZE bytes
ZAPPER_X        EQU 0           ; word: 1/256 quarter pixels; its high byte as a sprite's x
ZAPPER_Y        EQU 2           ; word: the same, y
ZAPPER_DY       EQU 4           ; word: signed, per step
ZAPPER_ON       EQU 6           ; 1 while it flies
ZAPPER_SIZE     EQU 8
ZAPPERS         EQU 4           ; in sprite slots 1 to 4

lanes           EQU 0x4100      ; LANE_PAIRS records of LANE_SIZE bytes, from a page start
LANES_PAGE      EQU 0x41
LANE_POS        EQU 0           ; word: 1/256 quarter pixels; the lane pair moves right by
                                ; a quarter of its high byte
LANE_STEP       EQU 2           ; word: added to LANE_POS each step: minus the speed to the
                                ; left, which is below two quarter pixels
LANE_EDGE       EQU 4           ; the slot last filled at the hidden right edge
LANE_KIND       EQU 5           ; KIND_STILL, KIND_STARS or KIND_PLAY
LANE_SIZE       EQU 8

VARS_END        EQU 0x4180
STACK_TOP       EQU 0x7F00

MODE_ATTRACT    EQU 0
MODE_PLAY       EQU 1
MODE_DYING      EQU 2
MODE_OVER       EQU 3

KIND_STILL      EQU 0           ; neither moves nor fills: text, the score lines
KIND_STARS      EQU 1           ; drifts, and fills its slots with stars only
KIND_PLAY       EQU 2           ; drifts, and fills its slots with rocks, sparks and stars

KEY_UP          EQU 0           ; bits of keys
KEY_DOWN        EQU 1
KEY_LEFT        EQU 2
KEY_RIGHT       EQU 3
KEY_START       EQU 4           ; '1'
