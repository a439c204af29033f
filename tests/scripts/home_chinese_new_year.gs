# args: --clock "2025-01-09 08:00:00" --lang 0
# Twenty days before Chinese New Year (29 January 2025) the festive tune switches itself on.
expect-scene HomeScene
expect-text MusicImage/Text Music: On
click SetupImage
wait 0.25
expect-text BackgroundMusicDropdown/Label New Year
