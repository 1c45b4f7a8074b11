# Runs one scenario in a fresh data folder; fails when the runner exits non-zero.
# A script NAME.then beside NAME.scn is a later run of the game on the same
# data folder (its output goes to out2.jsonl).
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
execute_process(COMMAND "${DOLLIVO}" --headless --script "${SCRIPT}" --data-dir "${WORKDIR}/data"
  WORKING_DIRECTORY "${WORKDIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE "${WORKDIR}/out.jsonl" "${out}")
file(WRITE "${WORKDIR}/err.log" "${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario failed (${rc}):\n${out}\n${err}")
endif()
string(REGEX REPLACE "\\.scn$" ".then" then "${SCRIPT}")
if(EXISTS "${then}")
  execute_process(COMMAND "${DOLLIVO}" --headless --script "${then}" --data-dir "${WORKDIR}/data"
    WORKING_DIRECTORY "${WORKDIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(WRITE "${WORKDIR}/out2.jsonl" "${out}")
  file(WRITE "${WORKDIR}/err2.log" "${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "second run failed (${rc}):\n${out}\n${err}")
  endif()
endif()
