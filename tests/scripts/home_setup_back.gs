# args: --clock "2025-06-01 10:00:00" --lang 2
# Settings open from home; the sound toggle is stored by the back key, which returns home at once.
click SetupImage
wait 0.25
expect-scene SetupScene
expect-text Title 設 定
expect-text BackgroundMusicDropdown/Label 輕快節奏
click SoundToggle
key back
expect-scene HomeScene
expect-text VoiceImage/Text 音效: 關
# The App Option menu closes by its button and by the back key, which leaves the game running.
click AppOptionImage
click-gui 關 閉
click AppOptionImage
key back
expect-scene HomeScene
click SetupImage
wait 0.25
click LanguageDropdown
click Dropdown List/Viewport/Content/Item 0: English
expect-text Title Setup
click OkButton
wait 0.25
expect-scene HomeScene
expect-text VoiceImage/Text Sound: Off
