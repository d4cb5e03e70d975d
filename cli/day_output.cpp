#include "cli/day_output.h"

#include "cli/arguments.h"
#include "engine/calendar.h"

namespace {

// Every year handled has four digits at most, the last being the Hebrew year 8761.
void writeIsoDate(Output& out, const ResultDate& date) {
    constexpr int hundred = 100;
    out.twoDigits(date.year / hundred);
    out.twoDigits(date.year % hundred);
    out.character('-');
    out.twoDigits(date.month);
    out.character('-');
    out.twoDigits(date.day);
}

void writeJsonString(Output& out, std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    out.character('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.character('\\');
            out.character(c);
        } else if (byte < 0x20) {
            out.text("\\u00");
            out.character(hexDigits[byte >> 4]);
            out.character(hexDigits[byte & 0xF]);
        } else {
            out.character(c);
        }
    }
    out.character('"');
}

void writeJsonDate(Output& out, const ResultDate& date) {
    out.text("{\"year\":");
    out.number(date.year);
    out.text(",\"month\":");
    out.number(date.month);
    out.text(",\"day\":");
    out.number(date.day);
}

} // namespace

void writeTabbedDate(Output& out, const ResultDate& date) {
    out.number(date.year);
    out.character('\t');
    out.number(date.month);
    out.character('\t');
    out.number(date.day);
}

void writeDayLine(Output& out, int32_t n, const DatesOfDay& dates) {
    out.number(n);
    out.character('\t');
    out.number(weekdayOfDayNumber(n));
    for (const auto& date : dates) {
        out.character('\t');
        if (date) {
            writeIsoDate(out, *date);
        } else {
            out.character('-');
        }
    }
    out.character('\n');
}

void writeDayBlock(Output& out, int32_t n, const DatesOfDay& dates) {
    out.text("day\t");
    out.number(n);
    out.character('\t');
    out.text(weekdayNameOf(n));
    out.character('\n');
    for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
        out.text(kindName(kind));
        if (const auto& date = dates[kind - firstCalendarKind]) {
            out.character('\t');
            writeTabbedDate(out, *date);
            out.character('\t');
            out.text(monthNameOf(kind, *date));
        } else {
            out.text("\t-");
        }
        out.character('\n');
    }
}

void writeDayJson(Output& out, int32_t n, const DatesOfDay& dates) {
    out.text("{\"dayNumber\":");
    out.number(n);
    out.text(",\"weekday\":");
    out.number(weekdayOfDayNumber(n));
    out.text(",\"weekdayName\":");
    writeJsonString(out, weekdayNameOf(n));
    for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
        out.text(",\"");
        out.text(kindName(kind));
        out.text("\":");
        if (const auto& date = dates[kind - firstCalendarKind]) {
            writeJsonDate(out, *date);
            out.text(",\"monthName\":");
            writeJsonString(out, monthNameOf(kind, *date));
            out.character('}');
        } else {
            out.text("null");
        }
    }
    out.text("}\n");
}

void writeBeyondLimit(Output& out, Format format, const ResultDate& lastDay) {
    if (format == Format::json) {
        out.text("{\"beyondLimit\":");
        writeJsonDate(out, lastDay);
        out.text("}}\n");
        return;
    }
    out.text("beyond-limit\t");
    writeTabbedDate(out, lastDay);
    out.character('\n');
}

void writeRefused(Output& out, Format format, std::string_view reason) {
    if (format == Format::json) {
        out.text("{\"refused\":");
        writeJsonString(out, reason);
        out.text("}\n");
        return;
    }
    out.text("refused\t");
    out.text(reason);
    out.character('\n');
}
