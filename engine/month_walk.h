#pragma once
// The month walk shared by the calendars: the month of a day of the year is the first
// month at which the running sum of the lengths reaches that day.

struct MonthAndDay {
    int month;
    int day;
};

// Months are numbered first..last; lengthOf(month) gives each month's length.
template <typename LengthOf>
MonthAndDay walkMonths(int dayOfYear, int first, int last, LengthOf lengthOf) {
    int before = 0;
    for (int month = first; month < last; ++month) {
        const int length = lengthOf(month);
        if (before + length >= dayOfYear) {
            return {month, dayOfYear - before};
        }
        before += length;
    }
    return {last, dayOfYear - before};
}

template <typename LengthOf> MonthAndDay walkMonths(int dayOfYear, int last, LengthOf lengthOf) {
    return walkMonths(dayOfYear, 1, last, lengthOf);
}
