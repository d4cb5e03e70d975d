#pragma once
// Control ids and commands shared by the dialog templates and the dialog procedures.

#include <cstdint>

// Language dialog "LANGUE".
inline constexpr uint16_t ENGLISH_BUTTON = 1205;
inline constexpr uint16_t FRENCH_BUTTON = 1206;
inline constexpr uint16_t LANGUAGE_OK_BUTTON = 1764;

// The About box "ABOUTIR" closes through the standard OK command, 1.

// Year dialog "ANNEE".
inline constexpr uint16_t YEAR_FIELD = 1301;
inline constexpr uint16_t YEAR_QUESTION = 1302;
inline constexpr uint16_t YEAR_OK_BUTTON = 1764;
inline constexpr uint16_t YEAR_DIVIDER = 1200; // an empty strip above the question
// Sent by a press on the exit picture.
inline constexpr uint16_t YEAR_EXIT_COMMAND = 202;
// Easter dialog "PAQUE".
inline constexpr uint16_t EASTER_YEAR_FIELD = 4361;
inline constexpr uint16_t EASTER_DATE_FIELD = 4362;
inline constexpr uint16_t EASTER_OK_BUTTON = 1764;
