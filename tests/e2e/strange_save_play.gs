# On a save the game leaves alone: the notice in the player's language, then a level played.
expect-active Canvas/AlertDialog 1
expect-text Canvas/AlertDialog/Ribbon/Text 存檔
click Canvas/AlertDialog/Button_OK
expect-scene MainScene
click-cell 0 2
wait 2.5
expect-scene ScoreboardScene
expect-text CurrentScore 1
