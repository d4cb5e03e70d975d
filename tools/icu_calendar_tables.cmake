# The engine's Chinese and Umm al-Qura tables, written from ICU at build time by
# icu_calendar_tables into engine/generated/ of the build folder, where the engine's sources
# include them as "engine/generated/NAME.inc". Both the main build and the fuzz build, which
# compiles the engine's sources itself, write them this way.
function(add_icu_calendar_tables tables_variable)
    if(NOT TARGET icu_calendar_tables)
        find_package(ICU REQUIRED COMPONENTS i18n uc)
        add_executable(icu_calendar_tables ${PROJECT_SOURCE_DIR}/tools/icu_calendar_tables.cpp)
        target_link_libraries(icu_calendar_tables PRIVATE ICU::i18n ICU::uc)
    endif()
    set(folder ${PROJECT_BINARY_DIR}/engine/generated)
    set(tables ${folder}/chinese_years.inc ${folder}/umm_al_qura_years.inc)
    add_custom_command(
        OUTPUT ${tables}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND icu_calendar_tables ${tables}
        DEPENDS icu_calendar_tables
        COMMENT "Writing the Chinese and Umm al-Qura tables from ICU")
    set(${tables_variable} ${tables} PARENT_SCOPE)
endfunction()
