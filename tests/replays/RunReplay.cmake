# Replays one script through the game executable on a fresh data folder.
#   cmake -DGAME=... -DSCRIPT=... -DSCENE=... -DOUT=... [-DCONTENT=...] [-DEXPECT=3] -P RunReplay.cmake
# Fails unless the game exits with EXPECT (default 0: every step ran and no
# error was logged; 1: a step failed; 3: errors were logged).
if(NOT DEFINED EXPECT)
  set(EXPECT 0)
endif()
set(content_option)
if(DEFINED CONTENT)
  set(content_option --content "${CONTENT}")
endif()
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/data" "${OUT}/shots")
execute_process(
  COMMAND "${GAME}" --headless --script "${SCRIPT}" --scene "${SCENE}" --data-dir "${OUT}/data" --screenshot-dir "${OUT}/shots"
          ${content_option}
  RESULT_VARIABLE code)
if(NOT code EQUAL EXPECT)
  message(FATAL_ERROR "replay ${SCRIPT} exited with ${code}, not ${EXPECT} (1: a step failed, 3: errors were logged; see ${OUT}/data/game.log)")
endif()
