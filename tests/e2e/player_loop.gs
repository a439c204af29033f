# A fresh player's loop from home: start, the type, level 001 solved, the scoreboard, the next level,
# back to the list with the new picture, best score and replay icon, then the replay of the stored
# solution solving it again.
expect-scene HomeScene
click StartButton
wait 0.3
expect-scene LevelTypeScene
expect-text LevelTypeGroup00/Text Normal
click LevelTypeGroup00
wait 0.3
expect-scene LevelScene
expect-active LevelGroup000/Lock 0
expect-active LevelGroup001/Lock 1
click LevelGroup000
wait 0.3
expect-scene MainScene
expect-text TitleText Level 1
expect-active FingerGroup 1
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
# Level 002 teaches the step limit: back puts its panel away, then the finger it leaves, then leaves
# while the panel shrinks.
expect-active LimitDescButton 1
key back
expect-active FingerGroup 1
key back
expect-active FingerGroup 0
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
# Its finger, once the panel is put away, stands for the button it points at.
click LimitDescButton/FingerImage
wait 1
click FingerGroup/FingerImage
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
wait 1.1
expect-active ReplayFingerImage 1
wait 1.5
expect-text WalkedStepsText step: 1
expect-text TitleText Level 1\n(End)
wait 2.0
expect-active AllRightImage 1
expect-scene MainScene
# The replay wrote nothing: the list still shows one pass of level 001.
key back
wait 0.3
expect-scene LevelScene
expect-text LevelGroup000/Score Best: 1
expect-active LevelGroup000/ReplayImage 1
