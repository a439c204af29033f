# args: --clock "2025-06-01 10:00:00" --lang 0
# A fresh data folder starts at home; the start button opens the level-type chooser and the back
# key returns home.
expect-scene HomeScene
expect-text MusicImage/Text Music: On
expect-text SetupImage/Text Setup
expect-active RemoveAdsImage 0
wait 1
expect-active TitleWord4 1
click StartButton
expect-scene HomeScene
wait 0.25
expect-scene LevelTypeScene
key back
expect-scene HomeScene
expect-text MusicImage/Text Music: On
