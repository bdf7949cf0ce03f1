# Plays one corpus case with ink-play and compares the transcript with the recorded golden.
# cmake -DPLAYER=... -DCASE=<path without extension> -P run_case.cmake
execute_process(COMMAND ${PLAYER} ${CASE}.json INPUT_FILE ${CASE}.input
                OUTPUT_VARIABLE actual ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 20)
file(READ ${CASE}.golden expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "transcript differs from ${CASE}.golden (exit ${rc}, stderr: ${err})\n"
                      "--- expected ---\n${expected}\n--- actual ---\n${actual}")
endif()
