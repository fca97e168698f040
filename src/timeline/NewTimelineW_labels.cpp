// The texts of a timeline window's axis: tick labels, the first tick of a
// centred axis, the end headers and the distance from the zero time.
#include "timeline/NewTimelineW.h"

#include "model/DateFields.h"
#include "model/GraphicsModule.h"
#include "model/GraphicsModule_axis.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Arrays.h"
#include "platform/Picture.h"
#include "platform/ScrollBar.h"
#include "platform/StringShape.h"
#include "platform/TextHelpers.h"
#include "platform/TextWidths.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

using DateFields::field;

// The measuring graphics are shared: a font or size set here stays set for whoever measures next,
// so a width holds only for the font last set.
Graphics &labelMeasuring()
{
    return deref(GraphicsModule::TextBuffer.get()).graphics();
}

// The fraction of a pixel is dropped, so a width of 50.9 counts as 50.
int widthOf(const QString &text)
{
    return int(labelMeasuring().StringWidth(text));
}

QString monthName(const QString &month)
{
    // The clamp keeps the index inside a table that needs entries 0 to 12: a month field of 0
    // reads entry 0, one of 15 reads entry 12.
    return RecordsModule::monthstr[std::size_t(std::clamp(DateFields::value(month), 0, 12))];
}

// Digits grouped by commas in threes, a "-" kept in front.
QString groupedYear(const QString &year)
{
    QString digits = year;
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);
    // Working from the right leaves the positions still to come unshifted: 1234567 gets a comma at
    // 4, then at 1, and reads 1,234,567. Stopping before 0 keeps 123456 from starting with a
    // comma.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return negative ? QLatin1Char('-') + digits : digits;
}

// whole + a fraction printed ".##"; a fraction that rounds to 1.00 is
// carried into the whole number.
QString withFraction(ExtInteger whole, double fraction, const char *unit)
{
    // Rounding comes before the test: 3 with 0.997 gives 100 hundredths and becomes 4 with nothing
    // over, while 0.25 stays at 25 hundredths.
    double hundredths = std::round(fraction * 100);
    if (hundredths >= 100) {
        whole += ExtInteger(1);
        hundredths = 0;
    }
    return whole.ToString() + Format(hundredths / 100, QStringLiteral(".##")) + QLatin1String(unit);
}

} // namespace

// Only builds the shape; drawing it is left to the caller. The rotation is in radians, positive
// values turning clockwise.
std::shared_ptr<StringShape> NewTimelineW::axisText(const QString &text, double size, const Color &color,
                                                    double x, double y, double rotation)
{
    auto s = std::make_shared<StringShape>();
    s->TextFont = GraphicsModule::fontaxis;
    s->TextSize = size;
    s->FillColor = color;
    s->Text = text;
    s->Rotation = rotation;
    s->X = x;
    s->Y = y;
    return s;
}

// Hands back the tick's label and colour through the two references. Forms are tried from the
// longest to the shortest against maxWidth, and the measuring graphics are left in the axis font.
void NewTimelineW::AxisDoStringshape(QString &label, Color &color, const QString &date, int maxWidth)
{
    // Units run from 1 (year) to 6 (second). The clamp keeps the field number valid, so only
    // seconds reach the default branch below.
    const int unit = std::clamp(z1lineEndPointsAtNearest, 1, 6);
    QString f = field(date, unit);
    Graphics &g = labelMeasuring();
    g.TextFont = GraphicsModule::fontaxis;
    g.TextSize = GraphicsModule::fontAxisSize;
    auto fits = [&](const QString &t) { return widthOf(t) <= maxWidth; };
    bool bc = unit == 1 && f.startsWith(QLatin1Char('-'));
    if (unit == 1) {
        label = f;
        // A year of four digits is never shortened, so it keeps its minus
        // sign as -984 does; only longer years are grouped or shortened.
        const qsizetype digits = f.size() - (bc ? 1 : 0);
        // The order is grouped, plain, shortened: 12345 becomes 12,345 if that fits, stays 12345
        // if only that fits, and is shortened otherwise. The minus is not counted as a digit, so
        // -9840 stays as it is at any width.
        if (digits > 4) {
            if (const QString grouped = groupedYear(f); fits(grouped)) {
                label = grouped;
            } else if (!fits(f)) {
                // The shortened form stands for its size by a letter, so the legend is asked for.
                // The flag is only raised here, not lowered when later labels fit.
                showlegend = true;
                GraphicsModule::formatlongyeardate(f, bc);
                label = f;
            }
        }
        color = bc ? mybccolor : myadcolor;
        return;
    }
    color = myadcolor;
    const QString Y = field(date, 1), MM = field(date, 2), DD = field(date, 3), hh = field(date, 4),
                  mm = field(date, 5), ss = field(date, 6);
    const QString gap = QStringLiteral("  ");
    QString longForm, shortForm, lastResort;
    // At unit 4, the 5th of March at 14 hours is tried as month name/05  14:00, then 03/05  14,
    // then 14. Units 2 and 6 have no middle form, which the empty shortForm tells the choice
    // below.
    switch (unit) {
    case 2:
        longForm = Y + QStringLiteral("   ") + monthName(MM);
        lastResort = monthName(MM);
        break;
    case 3:
        longForm = Y + '/' + monthName(MM) + '/' + DD;
        shortForm = monthName(MM) + '/' + DD;
        lastResort = DD;
        break;
    case 4:
        longForm = monthName(MM) + '/' + DD + gap + hh + QStringLiteral(":00");
        shortForm = MM + '/' + DD + gap + hh;
        lastResort = hh;
        break;
    case 5:
        longForm = MM + '/' + DD + gap + hh + ':' + mm;
        shortForm = '/' + DD + gap + hh + ':' + mm;
        lastResort = mm;
        break;
    default:
        longForm = hh + ':' + mm + ':' + ss;
        lastResort = ss;
        break;
    }
    // The last resort is taken without being measured, so it may be wider than maxWidth.
    if (fits(longForm))
        label = longForm;
    else if (!shortForm.isEmpty() && fits(shortForm))
        label = shortForm;
    else
        label = lastResort;
}

// The spare pixels are split equally between both ends; the first tick's
// date is found from the low boundary plus a duration, as the readouts do.
QString NewTimelineW::getcentered()
{
    const int hashWidth = std::max(1, AxisHashWidth);
    // Only the part between the two margins carries ticks. With 600 pixels there and a tick every
    // 70, eight intervals take 560; of the 40 left, 20 go before the first tick, so f is 20/600.
    const double H = double(deref(Axisbuffer.get()).Width() - 2 * marginL);
    const double n = std::floor(H / hashWidth);
    const double f = H > 0 ? ((H - n * hashWidth) / 2) / H : 0;
    // Seventeen significant digits carry a double through text without loss, so the extended
    // product starts from exactly f.
    const ExtFloat offset = (z1timehigh - z1TimeLow) * ExtFloat(QString::number(f, 'g', 17));
    const QString date = dateAtOffset(offset);
    QStringList fields;
    // Fields finer than the unit become 00, so the first tick stands on a whole unit: at unit 3,
    // 1999,07,14,09,30,00 becomes 1999,07,14,00,00,00.
    for (int i = 1; i <= 6; ++i)
        fields << (i <= z1lineEndPointsAtNearest ? field(date, i) : QStringLiteral("00"));
    return fields.join(QLatin1Char(','));
}

QString NewTimelineW::AxisLabelFormat(const QString &date) const
{
    if (z1lineEndPointsAtNearest > 3)
        return RecordsModule::makedatestring(date, false, true);
    // The test compares text: it needs hour, minute and second each written as two zeros. Such a
    // date gets the other form, but only when the unit is a day or coarser.
    if (date.right(8) == QLatin1String("00,00,00"))
        return RecordsModule::makedatestring(date, true, false);
    return RecordsModule::makedatestring(date, false, true);
}

void NewTimelineW::AxisDrawEndLabels(std::shared_ptr<Picture> &picture)
{
    Picture &p = deref(picture.get());
    Graphics &g = labelMeasuring();
    const int h = int(g.TextHeight());
    const int d = h + 2;
    // The header of one end: a long year alone with its era, else the date.
    auto header = [this](const QString &date, Color &color) {
        // The limits below count characters, commas included, with one more for a minus: 1,234,567
        // (nine) is shown as a date, 12,345,678 (ten) as 12,345,678 AD.
        const QString Y = RecordsModule::CommatheNumber(field(date, 1));
        const bool negative = Y.startsWith(QLatin1Char('-'));
        color = negative ? mybccolor : myadcolor;
        if ((Y.size() > 9 && !negative) || (Y.size() > 10 && negative))
            return negative ? Y.mid(1) + QStringLiteral(" BC") : Y + QStringLiteral(" AD");
        return AxisLabelFormat(RecordsModule::ZeroesToOnes(date));
    };
    auto draw = [&](const QString &text, const Color &color, double rotation, double x, double y) {
        GraphicsModule::aStr = axisText(text, 9, color, x, y, rotation);
        p.graphics().DrawObject(*GraphicsModule::aStr);
    };
    Color startColor, endColor;
    const QString S = header(z1Boundarylow, startColor);
    const int wS = widthOf(S);
    // Turned a quarter clockwise, the end's captions hang right of their
    // baseline by the font's ascent: they stand that far left of the
    // vertical scroll bar, which lies over the canvas's right edge.
    const QFontMetricsF metrics(TextWidths::font(GraphicsModule::fontaxis, 9, false, false, false));
    // With an image width of 650, d 12, a bar of 10 and an ascent of 9, the baseline goes to 629
    // rather than 638.
    const double endX = std::min(double(dummyimagewidth - d), dummyimagewidth - ScrollBar2->width() - 2 - metrics.ascent());
    const int endClear = std::min(p.Width() - h - 12, int(std::floor(endX - metrics.descent())) - 1);
    // Both end strips are emptied before anything is drawn, or the clearing would wipe the new
    // captions.
    p.graphics().ClearRect(0, 0, h + 12, p.Height());
    p.graphics().ClearRect(endClear, 0, p.Width() - endClear, p.Height());
    // A caption is placed by its middle: one 60 pixels long is centred at 35 and runs from 5 to
    // 65. The zero-time text, centred at wS + 10 + wN / 2, starts 5 pixels after it.
    draw(S, startColor, -1.57079632, d, wS / 2 + 5);
    GraphicsModule::AxisHeaderStart = axisHeaderStart = S;
    const QString E = header(z1Boundaryhigh, endColor);
    const int wE = widthOf(E);
    draw(E, endColor, 1.57079632, endX, wE / 2 + 5);
    GraphicsModule::AxisHeaderEnd = axisHeaderEnd = E;
    if (AxisTextOption != 2)
        return;
    const QString N = QStringLiteral("(T=0 @ ") + RecordsModule::makedatestring(AxisZeroTime, false, true)
                    + QStringLiteral(") ");
    const int wN = widthOf(N);
    // A zero time inside the range, or on either limit, is captioned at both ends; one before the
    // range only at the start, one after it only at the end. The end left out stores an empty
    // string.
    const bool atStart = !(AxisZeroTimesecs > thehigh);
    const bool atEnd = !(AxisZeroTimesecs < thelow);
    GraphicsModule::AxisHeaderStartTime = axisHeaderStartTime = atStart ? N : QString();
    GraphicsModule::AxisHeaderEndTime = axisHeaderEndTime = atEnd ? N : QString();
    if (atStart)
        draw(N, GraphicsModule::AxisColor, -1.57079632, d, wS + 10 + wN / 2.0);
    if (atEnd)
        draw(N, GraphicsModule::AxisColor, 1.57079632, endX, wE + 10 + wN / 2.0);
}

// Whole years first, then the elapsed days, hours, minutes and seconds that
// remain after them (not calendar-day boundaries).
QString NewTimelineW::axisgetTemporalDistance(const QString &date, const ExtFloat &seconds)
{
    // The two times are put in order first, so the difference is taken from the earlier to the
    // later and the sign is added only to the finished text.
    const bool negative = !(AxisZeroTimesecs - seconds < ExtFloat(0));
    const QString earlier = negative ? date : AxisZeroTime;
    const QString later = negative ? AxisZeroTime : date;
    const ExtFloat earlierSecs = negative ? seconds : AxisZeroTimesecs;
    const ExtFloat laterSecs = negative ? AxisZeroTimesecs : seconds;
    const QString D = RecordsModule::SubtractDates(later, earlier);
    const ExtInteger years(field(D, 1).isEmpty() ? QStringLiteral("0") : field(D, 1));
    ExtFloat elapsed = laterSecs - earlierSecs;
    if (years.sign() > 0) {
        // The remainder is counted from the date the whole years lead to, which keeps leap days
        // out of it: from 1 March 2000 to 11 March 2003 is 3 years and 10 days.
        const QString afterYears = RecordsModule::addDates(earlier, years.ToString() + QStringLiteral(",00,00,00,00,00"));
        elapsed = laterSecs - ParametersModule::GetSeconds(afterYears);
    }
    if (elapsed < ExtFloat(0))
        elapsed = ExtFloat(0);
    const ExtFloat day(86400);
    const ExtFloat n = (elapsed / day).Floor();
    ExtFloat rest = elapsed - n * day;
    // Whole days are already taken off, so the hours lie between 0 and 23 and fit a plain integer;
    // years and days stay in the extended types because they can be far larger.
    const long long h = (rest / ExtFloat(3600)).Floor().ToExtInteger().toInt64();
    rest -= ExtFloat(h * 3600);
    const long long m = (rest / ExtFloat(60)).Floor().ToExtInteger().toInt64();
    rest -= ExtFloat(m * 60);
    const long long s = rest.Floor().ToExtInteger().toInt64();
    QString text;
    // The largest unit that is not zero is shown, its fraction taken from the next smaller one
    // alone: 1 day 6 hours gives 1.25 d. Three years and 364 days round up to 4 years, and less
    // than a second gives 0.
    if (years.sign() > 0)
        text = withFraction(years, n.ToDouble() / 365, " Y");
    else if (n >= ExtFloat(1))
        text = withFraction(n.ToExtInteger(), double(h) / 24, " d");
    else if (h >= 1)
        text = withFraction(ExtInteger(h), double(m) / 60, " h");
    else if (m >= 1)
        text = withFraction(ExtInteger(m), double(s) / 60, " m");
    else if (s >= 1)
        text = QString::number(s) + QStringLiteral(" s");
    else
        text = QStringLiteral("0");
    return negative ? QLatin1Char('-') + text : text;
}
