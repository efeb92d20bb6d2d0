# cmake -DINPUT=FILE -DOUTPUT=FILE.gz -P Gzip.cmake: compresses as Debian's
# packages want it, at the highest level and without a time stamp, so the same
# input always gives the same file.
execute_process(COMMAND gzip -9 -n -c INPUT_FILE ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE failed)
if(failed)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "gzip failed on ${INPUT}")
endif()
