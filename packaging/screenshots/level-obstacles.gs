# args: --level 24 --lang 1
frames 30
screenshot level-obstacles.png
