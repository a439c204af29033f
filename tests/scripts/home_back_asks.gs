# args: --clock "2026-06-01 10:00:00" --lang 1
# The back key on the home scene asks before quitting; a second press answers No and stays.
key back
expect-active AlertDialog 1
expect-text AlertDialog/Text 要退出游戏吗？
expect-active AlertDialog/Button_Yes 1
key back
expect-active AlertDialog 0
expect-scene HomeScene
