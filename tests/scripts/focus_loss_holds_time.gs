# args: --level 3 --lang 0
# While the window is away from the player, the game's clock stands still: the rewarded video's
# countdown and the success show wait, and go on when the window comes back.
# The run starts with 10 stars: spend them on a used swap, so that the next hint costs a video.
click Canvas/PromptButton
click Canvas/AlertDialog/Button_Yes
click-cell 0 0
key back
click RefreshButton
click Canvas/AlertDialog/Button_Yes
wait 1
click Canvas/PromptButton
click Canvas/AlertDialog/Button_Yes
wait 1.1
expect-text AdOverlay/Countdown Reward in 5 s
wait 2
expect-text AdOverlay/Countdown Reward in 3 s
focus lost
wait 20
expect-text AdOverlay/Countdown Reward in 3 s
focus gained
wait 2
expect-text AdOverlay/Countdown Reward in 1 s
wait 1.1
expect-text AdOverlay/Countdown Reward earned
click AdOverlay/CloseButton
wait 0.5
# The granted swap is put off for now.
key back
wait 0.5
# The board in its best three steps: the show after the last one waits while the window is away.
click-cell 0 0
click-cell 1 0
click-cell 1 2
focus lost
wait 10
expect-scene MainScene
focus gained
wait 2.5
expect-scene ScoreboardScene
