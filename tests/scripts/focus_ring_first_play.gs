# args: --clock "2026-06-01 10:00:00"
# A level played for the first time shows the keyboard's focus on the board before any key; a click
# hides it, and a second play of the level does not show it again.
click StartButton
wait 0.3
click LevelTypeGroup00
wait 0.3
expect-focus-ring 0
click LevelGroup000
wait 0.3
expect-scene MainScene
expect-focus-ring 1
click BoardBackButton
wait 0.3
expect-scene LevelScene
expect-focus-ring 0
click LevelGroup000
wait 0.3
expect-scene MainScene
expect-focus-ring 0
key right
expect-focus-ring 1
