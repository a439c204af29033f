# args: --level 0 --lang 0 --buy-levels 5,2
# With levels for sale, a locked level is bought from the level list with stars and opens. A new
# player has 10 stars; level 3 (id 2) costs 5 + 2 x 1 = 7.
key back
key back
frames 2
expect-scene LevelScene
expect-active LevelGroup002/Lock 1
click LevelGroup002
expect-text AlertDialog/Ribbon/Text Unlock Level
expect-text AlertDialog/Text You have 10 stars,\n\ndo you reduce 7 stars to unlock level ?
click AlertDialog/Button_Yes
expect-active AlertDialog 0
expect-active LevelGroup002/Lock 0
click LevelGroup002
wait 0.3
expect-scene MainScene
expect-text TitleText Level 3
