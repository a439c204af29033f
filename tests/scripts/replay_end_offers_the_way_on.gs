# args: --clock "2026-06-01 10:00:00"
# An ended replay offers the level list and, once it is open, the next level.
click StartButton
wait 0.3
click LevelTypeGroup00
wait 0.3
click LevelGroup000
wait 0.3
click-cell 0 2
wait 2.5
expect-scene ScoreboardScene
click BackImage
wait 0.3
click LevelGroup000/ReplayImage
wait 0.3
expect-active ReplayEndGroup 0
wait 2.6
expect-text TitleText Level 1\n(End)
expect-active ReplayEndGroup/ReplayListButton 1
expect-text ReplayEndGroup/ReplayListButton/Text Level list
expect-active ReplayEndGroup/ReplayNextButton 1
expect-text ReplayEndGroup/ReplayNextButton/Text Next Level
click ReplayEndGroup/ReplayNextButton
wait 0.3
expect-scene MainScene
expect-text TitleText Level 2
click BoardBackButton
wait 0.3
click LevelGroup000/ReplayImage
wait 3
click ReplayEndGroup/ReplayListButton
wait 0.3
expect-scene LevelScene
