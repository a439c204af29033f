expect-scene MainScene
click Canvas/PromptButton
expect-text Canvas/AlertDialog/Text You have 50 stars,\n\ndo you reduce 10 stars to swap buttons position ?
click Canvas/AlertDialog/Button_Yes
