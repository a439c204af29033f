# Level 1 solved from the keyboard: the focus starts on the top-left cell, two steps right reach the
# button beside the blank, and Enter slides it there. The success show, then the scoreboard.
key right
key right
key enter
wait 0.05
expect-active Canvas/AllRightImage 0
wait 0.5
expect-active Canvas/AllRightImage 1
wait 1.5
expect-scene ScoreboardScene
