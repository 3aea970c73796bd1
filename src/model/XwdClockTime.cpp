/*
 * Advances and formats the clock's count: NextSecond carries 3600 seconds into the next hour and
 * turns hour 10 back to 0.
 */
#include "XwdClockTime.h"

TClockTime NextSecond(TClockTime t)
{
    ++t.ClockSeconds;
    if (t.ClockSeconds >= 3600) {
        t.ClockHours = t.ClockHours + 1 >= 10 ? 0 : t.ClockHours + 1;
        t.ClockSeconds = 0;
    }
    return t;
}

QString ClockText(TClockTime t)
{
    return QStringLiteral("%1:%2:%3")
        .arg(t.ClockHours)
        .arg(t.ClockSeconds / 60, 2, 10, QLatin1Char('0'))
        .arg(t.ClockSeconds % 60, 2, 10, QLatin1Char('0'));
}
