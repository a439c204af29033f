# args: --level 17 --lang 0 --symbols
wait 2.5
screenshot level-symbols.png
