# args: --clock "2026-06-01 10:00:00" --lang 2 --level 0
# The fewest-steps line in Traditional Chinese, after level 1 solved in its fewest steps.
click-cell 0 2
wait 2.5
expect-scene ScoreboardScene
expect-text FewestStepsText 最少步數：1，你做到了！
