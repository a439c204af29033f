# Automation scripts played by the real game binary; the database rows are checked afterwards.
find_program(GRIDSLIDE_SQLITE3 sqlite3)
if(GRIDSLIDE_SQLITE3 AND TARGET gridslide)
  set(E2E_DIR ${CMAKE_CURRENT_LIST_DIR})
  # CHECKS: "sql=>expected" pairs joined by "@@".
  # A script NAME_replay.gs next to NAME.gs is played afterwards with --replay on the same saved game.
  function(gridslide_e2e name level checks)
    set(replay "")
    if(EXISTS ${E2E_DIR}/${name}_replay.gs)
      set(replay -DREPLAY_SCRIPT=${E2E_DIR}/${name}_replay.gs)
    endif()
    add_test(NAME e2e.${name}
             COMMAND ${CMAKE_COMMAND} -DGAME=${GRIDSLIDE_GAME} -DSCRIPT=${E2E_DIR}/${name}.gs
                     -DLEVEL=${level} -DDATA_DIR=${CMAKE_BINARY_DIR}/e2e-data/${name} ${replay}
                     -DSQLITE3=${GRIDSLIDE_SQLITE3} "-DCHECKS=${checks}" -P ${E2E_DIR}/run_script.cmake)
  endfunction()
  set(counts "level_unlock||','||level_best_score||','||level_success_cnt||','||level_failure_cnt")
  gridslide_e2e(level0_solved 0
    "select ${counts} from levelRecord where game_level_id = 0=>1,1,1,0@@select ${counts} from levelRecord where game_level_id = 1=>1,0,0,0@@select score from scoreRecord where game_level_id = 0=>1@@select rtrim(flow_steps, char(59)) from levelSuccessFlow where game_level_id = 0=>0,2@@select hex(substr(screen_pic, 17, 8)) from levelScreenShotRecord where game_level_id = 0=>0000010000000100")
  # The same from the keyboard, as the install check plays it with the installed binary.
  gridslide_e2e(level0_keyboard 0
    "select ${counts} from levelRecord where game_level_id = 0=>1,1,1,0@@select rtrim(flow_steps, char(59)) from levelSuccessFlow where game_level_id = 0=>0,2")
  # Level 4 solved in three steps, then watched again: the replay writes nothing but its start.
  gridslide_e2e(level3_solved_then_replayed 3
    "select ${counts} from levelRecord where game_level_id = 3=>1,3,1,0@@select replace(flow_steps, char(59), char(47)) from levelSuccessFlow where game_level_id = 3=>0,0/1,0/1,2/@@select game_play_times from gameTimesRecord where game_level_id = 3=>2@@select count(*) from scoreRecord=>1")
  gridslide_e2e(level1_failed 1
    "select ${counts} from levelRecord where game_level_id = 1=>1,0,0,1@@select count(*) from scoreRecord=>0@@select count(*) from levelRecord where game_level_id = 2=>0@@select count(*) from levelSuccessFlow=>0")
  gridslide_e2e(player_loop ""
    "select ${counts} from levelRecord where game_level_id = 0=>1,1,1,0@@select ${counts} from levelRecord where game_level_id = 1=>1,1,1,0@@select ${counts} from levelRecord where game_level_id = 2=>1,0,0,0@@select asset_num from assetRecord where asset_type = 0=>12@@select count(*) from levelScreenShotRecord=>2")
  # A few pairs in the suite; run with -DTRIES=40 by hand for the full figure.
  add_test(NAME e2e.two_games_on_one_save
           COMMAND ${CMAKE_COMMAND} -DGAME=${GRIDSLIDE_GAME} -DSCRIPT=${E2E_DIR}/level0_solved.gs
                   -DDATA_DIR=${CMAKE_BINARY_DIR}/e2e-data/two_games -DSQLITE3=${GRIDSLIDE_SQLITE3} -DTRIES=4
                   -P ${E2E_DIR}/two_games.cmake)
  add_test(NAME e2e.strange_saves
           COMMAND ${CMAKE_COMMAND} -DGAME=${GRIDSLIDE_GAME} -DSCRIPT=${E2E_DIR}/strange_save_play.gs
                   -DDATA_DIR=${CMAKE_BINARY_DIR}/e2e-data/strange_saves -DSQLITE3=${GRIDSLIDE_SQLITE3}
                   -P ${E2E_DIR}/strange_saves.cmake)
else()
  message(STATUS "sqlite3 not found: the automation scripts are not run")
endif()
