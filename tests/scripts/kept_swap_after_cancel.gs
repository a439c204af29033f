# args: --level 3 --lang 0
# A swap paid for and cancelled before its first choice is not lost: the next hint press chooses at
# once, without asking for stars again. The run starts with 10 stars, enough for exactly one payment.
click Canvas/PromptButton
expect-text Canvas/AlertDialog/Text You have 10 stars,\n\ndo you reduce 10 stars to swap buttons position ?
click Canvas/AlertDialog/Button_Yes
expect-text Canvas/DescTextAboveAreaBackground Choose the first button\n(Press Esc to cancel)
key back
expect-active Canvas/DescTextAboveAreaBackground 0
expect-active Canvas/PromptButton 1
click Canvas/PromptButton
expect-active Canvas/AlertDialog 0
expect-text Canvas/DescTextAboveAreaBackground Choose the first button\n(Press Esc to cancel)
click-cell 0 0
click-cell 1 2
wait 0.5
expect-text Canvas/WalkedStepsText step: 1
# A new try: the one payment left no stars, so the hint now costs a video.
click RefreshButton
click Canvas/AlertDialog/Button_Yes
wait 1
click Canvas/PromptButton
expect-text Canvas/AlertDialog/Text You only have 0 stars,\n\nbut you need 10 stars to swap,\n\nDo you watch ads to get swap button position ?
