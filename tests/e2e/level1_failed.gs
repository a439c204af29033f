# Level 2 allows one step: the wrong click fails it at the limit.
# The step-counter panel comes first; its finger puts it away.
click LimitDescButton/FingerImage
wait 1
click-cell 0 2
wait 1.2
expect-active Canvas/AlertDialog 1
expect-text Canvas/AlertDialog/Text Must be completed within 1 steps !!
expect-scene MainScene
click Canvas/AlertDialog/Button_OK
frames 3
expect-scene ScoreboardScene
