# Level 1 solved with one click: the success show, then the scoreboard is asked for.
click-cell 0 2
wait 0.05
expect-active Canvas/AllRightImage 0
wait 0.5
expect-active Canvas/AllRightImage 1
wait 1.5
expect-scene ScoreboardScene
