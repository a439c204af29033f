# args: --level 3 --lang 0
# A hint bought with a video watched to the end, on the simulated ad network.
# The run starts with 10 stars: spend them on a paid hint (cancelled after its first choice, so it is
# used up), then restart so the hint costs a video.
click Canvas/PromptButton
click Canvas/AlertDialog/Button_Yes
click-cell 0 0
key back
click RefreshButton
click Canvas/AlertDialog/Button_Yes
wait 1
click Canvas/PromptButton
expect-text Canvas/AlertDialog/Text You only have 0 stars,\n\nbut you need 10 stars to swap,\n\nDo you watch ads to get swap button position ?
click Canvas/AlertDialog/Button_Yes
expect-text Canvas/AlertDialog/Text Opening Google Ads ...
expect-active Canvas/AlertDialog/LoadImage 1
wait 1.1
expect-active AdOverlay 1
expect-text AdOverlay/Countdown Reward in 5 s
wait 5.1
expect-text AdOverlay/Countdown Reward earned
click AdOverlay/CloseButton
wait 0.2
expect-active AdOverlay 0
expect-active Canvas/AlertDialog 0
expect-text Canvas/DescTextAboveAreaBackground Choose the first button\n(Press Esc to cancel)
