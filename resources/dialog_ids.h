#pragma once
// Control ids and commands shared by the dialog templates and the dialog procedures.

#include <cstddef>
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

// Conversion dialog "CONF".
inline constexpr uint16_t SOURCE_LINE_EDIT = 1401;
inline constexpr uint16_t GREGORIAN_FRANCE_BUTTON = 1402;
inline constexpr uint16_t GREGORIAN_UK_BUTTON = 1403;
inline constexpr uint16_t GREGORIAN_STANDARD_BUTTON = 1404;
inline constexpr uint16_t JULIAN_BUTTON = 1405;
inline constexpr uint16_t HEBREW_BUTTON = 1406;
inline constexpr uint16_t ISLAMIC_BUTTON = 1407;
inline constexpr uint16_t REPUBLICAN_BUTTON = 1408;
// The second column: the calendars that convert by the day number.
inline constexpr uint16_t PERSIAN_BUTTON = 1409;
inline constexpr uint16_t CHINESE_BUTTON = 1410;
inline constexpr uint16_t UMM_AL_QURA_BUTTON = 1411;
inline constexpr uint16_t ETHIOPIC_BUTTON = 1412;
inline constexpr uint16_t COPTIC_BUTTON = 1413;
inline constexpr uint16_t INDIAN_BUTTON = 1414;
inline constexpr uint16_t RESULT_LINE_EDIT = 1418;
inline constexpr uint16_t CONVERT_IN_HEADING = 1420;
// The two picture buttons, and the commands of their hot spots.
inline constexpr uint16_t SEE_CALENDAR_COMMAND = 1415;
inline constexpr uint16_t LEAVE_CONVERSION_COMMAND = 1416;
inline constexpr uint16_t SEE_CALENDAR_SPOT_COMMAND = 1230;
inline constexpr uint16_t LEAVE_CONVERSION_SPOT_COMMAND = 1231;

// Anniversaries window "ANNIVERSAIRES": the day whose anniversaries they are, a prompt, then
// the anniversaries on lines of their own, the chosen one marked.
inline constexpr uint16_t ANNIVERSARY_PROMPT = 1601;
inline constexpr uint16_t ANNIVERSARY_DAY = 1602;
inline constexpr uint16_t ANNIVERSARY_FIRST_LINE = 1610; // the lines' ids follow on
inline constexpr std::size_t anniversaryLines = 12;
inline constexpr int anniversaryFirstLineY = 30; // dialog units
inline constexpr int anniversaryLineHeight = 10;

// Region window "LIEU": a prompt, what was typed, the regions that match on lines of their
// own, one below the other, and how many match.
inline constexpr uint16_t REGION_PROMPT = 1501;
inline constexpr uint16_t REGION_TYPED = 1502;
inline constexpr uint16_t REGION_COUNT = 1503;
inline constexpr uint16_t REGION_FIRST_LINE = 1510; // the lines' ids follow on
inline constexpr std::size_t regionLines = 12;
inline constexpr int regionFirstLineY = 30; // dialog units
inline constexpr int regionLineHeight = 10;

// Go to date window "ALLERA": a question, the field, why its text has no reading (or an
// example), the readings on lines of their own, one below the other, and two buttons.
inline constexpr uint16_t GO_TO_DATE_QUESTION = 1601;
inline constexpr uint16_t GO_TO_DATE_FIELD = 1602;
inline constexpr uint16_t GO_TO_DATE_REASON = 1603;
inline constexpr uint16_t GO_TO_DATE_OK_BUTTON = 1604;
inline constexpr uint16_t GO_TO_DATE_CANCEL_BUTTON = 1605;
inline constexpr uint16_t GO_TO_DATE_FIRST_READING = 1610; // the lines' ids follow on
inline constexpr std::size_t goToDateReadingLines = 8;     // as many as a text has readings
inline constexpr int goToDateLinesLeft = 8;                // dialog units
inline constexpr int goToDateLinesWidth = 324;
inline constexpr int goToDateFirstLineY = 50;
inline constexpr int goToDateLineHeight = 11;
