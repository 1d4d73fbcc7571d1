# cmake -DFUZZER=... -DSEEDS=... -DWORK=... -DRUNS=N -P run-fuzzer.cmake: runs the harness FUZZER
# over the seeds in SEEDS for RUNS inputs from seed 1. The inputs it finds go to WORK, made
# afresh, so the committed seeds stay as they are and every run starts alike; an input that
# fails is kept there. The values compared in a run are not used to mutate: some are addresses,
# which differ from run to run, and so would the inputs tried.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -reload=0 -use_cmp=0 -artifact_prefix=${WORK}/
  ${WORK} ${SEEDS} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}) on the input above, kept in ${WORK}")
endif()
