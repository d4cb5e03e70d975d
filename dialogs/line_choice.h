#pragma once
// A list of lines shown a window's worth at a time, one of them chosen with the arrows, Page
// Up, Page Down, Home and End or a click: what the region, place and anniversary windows share.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"

struct LineChoice {
    std::size_t chosen = 0; // within the lines
    std::size_t top = 0;    // the line on the window's first line
};

// Moves the choice by `step` lines, within `count` lines.
void moveLineChoice(LineChoice& choice, std::size_t count, long step);

// The move that an arrow, Page Up, Page Down, Home or End asks for in a window of `shown`
// lines over `count`; none for any other key.
std::optional<long> lineStepOfKey(uintptr_t key, std::size_t shown, std::size_t count);

// Scrolls the window of `shown` lines so that the chosen one is on it.
void scrollToChosenLine(LineChoice& choice, std::size_t shown);

// The line a click at the client point in lParam falls on, when it holds one of `count`
// lines: the window's lines start at `firstLineY` dialog units, `lineHeight` apart.
std::optional<std::size_t> clickedLine(const LineChoice& choice, intptr_t lParam, int firstLineY,
                                       int lineHeight, std::size_t shown, std::size_t count);

// A line as the window shows it, the chosen one marked.
std::string markedLine(const std::string& line, bool chosen);

// Readers read the window as its lines, the chosen one selected and named.
void describeLines(platform::WindowHandle dialog, const std::vector<std::string>& lines,
                   std::size_t chosen);
