# Run by cpack on the staged files: takes the compilers' .comment and .note sections out
# of the program, which CPack's own stripping leaves (inputs: CPACK_TAPGRID_STRIP,
# CPACK_TAPGRID_PROGRAM, relative to the staging folder).
set(program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${CPACK_TAPGRID_PROGRAM}")
execute_process(
  COMMAND "${CPACK_TAPGRID_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot strip ${program}")
endif()
