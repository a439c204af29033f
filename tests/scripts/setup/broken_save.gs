# Run by broken_save.cmake on a data folder whose save is not a database.
expect-active AlertDialog 1
expect-text AlertDialog/Ribbon/Text Saved game
click AlertDialog/Button_OK
expect-active AlertDialog 0
click-cell 0 2
wait 3
expect-scene ScoreboardScene
