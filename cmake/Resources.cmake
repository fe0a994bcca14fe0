# The system's own Python sees the packages in packages.txt; another one on the PATH may not.
find_program(OBRIN_PYTHON python3 HINTS /usr/bin REQUIRED)

# It runs in every build and finds out for itself, at once, when there is nothing to do.
add_custom_target(resources ALL
    COMMAND ${OBRIN_PYTHON} -B ${PROJECT_SOURCE_DIR}/Tools/build-resources
            ${PROJECT_SOURCE_DIR}/Content ${PROJECT_BINARY_DIR}/Resources
    COMMENT "Building the resources"
    VERBATIM)
