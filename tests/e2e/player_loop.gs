# A fresh player's loop: level 001 solved, the scoreboard, the next level, back to the list with the
# new picture, best score and replay icon, then the replay of the stored solution.
click-cell 0 2
wait 2.5
expect-scene ScoreboardScene
expect-text CurrentScore 1
expect-text TopScore Best
wait 0.5
expect-text star_info_bar/star_num 11
expect-active RetryImage 1
click NextImage
wait 0.3
expect-scene MainScene
# Level 002 teaches the step limit: the back key first dismisses its panel, then the finger it
# brings, and only then leaves the board.
key back
wait 1.5
expect-active FingerGroup 1
key back
frames 2
expect-scene MainScene
key back
frames 2
expect-scene LevelScene
expect-text LevelGroup000/Text 001
expect-text LevelGroup000/Score Best: 1
expect-active LevelGroup000/ReplayImage 1
expect-active LevelGroup001/Lock 0
expect-text LevelGroup001/Score 
expect-active LevelGroup001/ReplayImage 0
expect-active LevelGroup002/Lock 1
drag Scroll View 0 400
wheel Scroll View 10
click LevelGroup002
expect-text AlertDialog/Text This level is not unlocked yet !!
key back
expect-active AlertDialog 0
click LevelGroup001
wait 0.3
expect-scene MainScene
click LimitDescButton/FingerImage
wait 1.5
click-cell 0 3
wait 2.5
expect-scene ScoreboardScene
expect-text CurrentScore 1
wait 0.5
expect-text star_info_bar/star_num 12
click BackImage
wait 0.3
expect-scene LevelScene
expect-text LevelGroup001/Score Best: 1
expect-active LevelGroup002/Lock 0
click LevelGroup000/ReplayImage
wait 0.3
expect-scene MainScene
expect-text TitleText Level 1\n(Replay)
