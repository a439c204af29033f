# The notice that nothing is saved comes first; then the level plays as ever.
expect-active Canvas/AlertDialog 1
click Canvas/AlertDialog/Button_OK
expect-active Canvas/AlertDialog 0
click-cell 0 2
wait 2.5
expect-scene ScoreboardScene
