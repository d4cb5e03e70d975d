#pragma once
// Control ids and commands shared by the dialog templates and the dialog procedures.

#include <cstdint>

// Language dialog "LANGUE".
inline constexpr uint16_t ENGLISH_BUTTON = 1205;
inline constexpr uint16_t FRENCH_BUTTON = 1206;
inline constexpr uint16_t LANGUAGE_OK_BUTTON = 1764;

// The About box "ABOUTIR" closes through the standard OK command, 1.

// Easter dialog "PAQUE".
inline constexpr uint16_t EASTER_YEAR_FIELD = 4361;
inline constexpr uint16_t EASTER_DATE_FIELD = 4362;
inline constexpr uint16_t EASTER_OK_BUTTON = 1764;
