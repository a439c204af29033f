# args: --level 0 --lang 0
# Level 0 is solved by one click: the button in column 2 slides into the blank.
expect-scene MainScene
expect-text TitleText Level 1
expect-text WalkedStepsText step: 0
click-cell 0 2
expect-text WalkedStepsText step: 1
wait 3
expect-scene ScoreboardScene
