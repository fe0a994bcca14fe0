# Run by cmake --install: writes the desktop's menu entry for the prefix being installed to. It names the program and
# the icon by their paths, so that the entry starts the game wherever the prefix lies, on the PATH or not.

# The paths are relative to the prefix unless they were given whole.
foreach(name program icon)
    string(TOUPPER "${name}" upper)
    set(${name} "${OBRIN_DESKTOP_${upper}_PATH}")
    if(NOT IS_ABSOLUTE "${${name}}")
        set(${name} "${CMAKE_INSTALL_PREFIX}/${${name}}")
    endif()
endforeach()
if(program MATCHES "[\n\r\t]")
    message(FATAL_ERROR "A desktop entry cannot name a program in ${CMAKE_INSTALL_PREFIX}")
endif()

# The command line is quoted, and then the whole value is escaped like any other text of the entry.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" command "${program}")
set(command "\"${command}\"")
string(REPLACE "%" "%%" command "${command}")
foreach(name command program icon)
    string(REPLACE "\\" "\\\\" ${name} "${${name}}")
endforeach()

set(OBRIN_DESKTOP_EXEC "${command}")
set(OBRIN_DESKTOP_PROGRAM "${program}")
set(OBRIN_DESKTOP_ICON "${icon}")
configure_file("${OBRIN_DESKTOP_TEMPLATE}" "${OBRIN_DESKTOP_ENTRY}" @ONLY)
