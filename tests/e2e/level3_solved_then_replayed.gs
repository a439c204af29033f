# Level 4 solved in its three best steps; the game over stores them as the level's solution.
click-cell 0 0
click-cell 1 0
click-cell 1 2
wait 2.5
expect-scene ScoreboardScene
