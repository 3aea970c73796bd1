#pragma once
// The clock's count: seconds within the hour and whole hours, running from
// 0:00:00 to 9:59:59 and round again.

#include <QString>

struct TClockTime {
    int ClockSeconds = 0; // 0..3599
    int ClockHours = 0;   // 0..9
};

// One second later; 9:59:59 becomes 0:00:00.
TClockTime NextSecond(TClockTime t);
// "H:MM:SS", the hours without a leading zero.
QString ClockText(TClockTime t);
