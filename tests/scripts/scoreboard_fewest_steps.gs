# args: --clock "2026-06-01 10:00:00"
# The scoreboard names the level's proven fewest steps, and marks a game that took no more.
click StartButton
wait 0.3
click LevelTypeGroup00
wait 0.3
click LevelGroup000
wait 0.3
click-cell 0 0
wait 0.3
click-cell 0 1
wait 0.3
click-cell 0 2
wait 2.5
expect-scene ScoreboardScene
expect-text CurrentScore 3
expect-text FewestStepsText Fewest steps: 1
click RetryImage
wait 0.3
click-cell 0 2
wait 2.5
expect-scene ScoreboardScene
expect-text CurrentScore 1
expect-text FewestStepsText Fewest steps: 1 - matched!
