# Run by CPack on its staging folder before it packs it: the program is stripped as Debian
# strips one, its compiler notes (.comment, .note) removed with the symbols.
file(GLOB_RECURSE _programs "${CPACK_TEMPORARY_DIRECTORY}/*")
list(FILTER _programs INCLUDE REGEX "/bin/brindamar$")
if(NOT _programs)
    message(FATAL_ERROR "no program to strip in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(_program IN LISTS _programs)
    execute_process(
        COMMAND "${CPACK_BRINDAMAR_STRIP}" --remove-section=.comment --remove-section=.note
            "${_program}"
        RESULT_VARIABLE _failed)
    if(_failed)
        message(FATAL_ERROR "could not strip ${_program}")
    endif()
endforeach()
