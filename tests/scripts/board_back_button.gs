# args: --clock "2026-06-01 10:00:00"
# The board's corner button leaves a level for the list it was opened from, also once a replay ended.
click StartButton
wait 0.3
click LevelTypeGroup00
wait 0.3
click LevelGroup000
wait 0.3
expect-scene MainScene
expect-active BoardBackButton 1
click BoardBackButton
wait 0.3
expect-scene LevelScene
click LevelGroup000
wait 0.3
click-cell 0 2
wait 2.5
expect-scene ScoreboardScene
click BackImage
wait 0.3
click LevelGroup000/ReplayImage
wait 0.3
expect-text TitleText Level 1\n(Replay)
wait 2.6
expect-text TitleText Level 1\n(End)
click BoardBackButton
wait 0.3
expect-scene LevelScene
expect-text LevelGroup000/Score Best: 1
