# Replays one script through the game executable on a fresh data folder.
#   cmake -DGAME=... -DSCRIPT=... -DSCENE=... -DOUT=... -P RunReplay.cmake
# Fails when the script fails (exit 1) or the game logged errors (exit 3).
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/data" "${OUT}/shots")
execute_process(
  COMMAND "${GAME}" --headless --script "${SCRIPT}" --scene "${SCENE}" --data-dir "${OUT}/data" --screenshot-dir "${OUT}/shots"
  RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "replay ${SCRIPT} exited with ${code} (1: a step failed, 3: errors were logged; see ${OUT}/data/game.log)")
endif()
