// The saved views of a document and the stamps placed on them.

#include "document/DocumentReader.h"
#include "document/DocumentItemBytes.h"

#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/BinaryStream.h"
#include "platform/TextHelpers.h"
#include "timeline/stamp.h"
#include "timeline/windowViewPoint.h"

#include <algorithm>
#include <initializer_list>
#include <utility>


// The line that opens the views part: "VIEWS,count" in any letter case.
bool DocumentReader::isViewsLine(const QString &line)
{
    return NthField(line, QStringLiteral(","), 1).compare(QLatin1String("VIEWS"), Qt::CaseInsensitive) == 0;
}

void DocumentReader::readViews()
{
    using namespace RecordsModule;
    if (atEnd())
        return; // a document without views ends with its window data
    m_current = line();
    while (!isViewsLine(m_current) && !atEnd())
        m_current = line();
    if (!isViewsLine(m_current)) {
        // Only an older document may carry lines the views part does not know.
        if (isCurrentVersion())
            damage(QStringLiteral("no views where views should begin"));
        m_current.clear();
        return;
    }

    m_viewsFound = true;
    const int n = boundedCount(numberField(m_current, 2), DocumentItemBytes::view, "views");
    Wviewpoints[0] = std::make_shared<windowViewPoint>();
    wviewpointscount = 0;
    for (int m = 0; m < n; ++m) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the views"));
            break;
        }
        if (m >= 1)
            Wviewpoints.push_back(std::make_shared<windowViewPoint>());
        readView(m);
        ++wviewpointscount;
    }
    line(); // "StampData"
    readStampGroups(wviewpointscount);
    line(); // "ENDVIEWS"
    checkNotCut("views");
    // Older documents may end here; the closing blocks look for their own lines.
    m_current = atEnd() ? QString() : line();
}

void DocumentReader::readView(int m)
{
    readViewItems(*RecordsModule::Wviewpoints[static_cast<std::size_t>(m)]);
}

void DocumentReader::readViewItems(windowViewPoint &v)
{
    v.dimensions = line();
    v.starttime = line();
    v.endtime = line();
    v.name = line();
    v.setableMargins = line();
    v.PlotExcessSpans = textIs(line(), "true");
    v.windowActionsE = textBlock();
    v.windowActionsS = textBlock();
    v.myaxiscolor = GraphicsModule::UnpackColor(line());
    v.mybccolor = GraphicsModule::UnpackColor(line());
    v.myadcolor = GraphicsModule::UnpackColor(line());
    if (hasViewAxis()) {
        v.AxisHashWidth = Int32(Val(line()));
        v.AxisTextOption = Int32(Val(line()));
        v.AxisZeroTime = line();
        v.AxisIsCentered = textIs(line(), "True");
    }
    if (hasViewAxisByDate()) {
        v.AxisIsByDate = textIs(line(), "true");
        v.AxisbyDateStart = line();
        v.AxisByDateAdd = line();
        v.AxisParameters = line();
    }
    checkViewValues(v);
}

namespace {

// Beyond any screen: a stored pixel value this large can only be damage.
constexpr int kMaxPixels = 100000;

// A comma list of whole numbers with number k kept within limits[k] (the
// last limits for the numbers after); the list as it was when all were.
QString numbersWithin(const QString &list, std::initializer_list<std::pair<int, int>> limits)
{
    QStringList fields = list.split(QLatin1Char(','));
    for (qsizetype k = 0; k < fields.size(); ++k) {
        const auto [low, high] = *(limits.begin() + std::min<qsizetype>(k, qsizetype(limits.size()) - 1));
        const int n = Int32(Val(fields[k]));
        if (n < low || n > high)
            fields[k] = QString::number(std::clamp(n, low, high));
    }
    return fields.join(QLatin1Char(','));
}

} // namespace

// The view's dates must count and its pixel values fit a screen when the
// view is shown; what does not is damage, repaired here.
void DocumentReader::checkViewValues(windowViewPoint &v)
{
    usableDate(v.starttime, "a view's start");
    usableDate(v.endtime, "a view's end");
    usableDate(v.AxisZeroTime, "a view's axis zero time");
    usableDate(v.AxisbyDateStart, "a view's first axis date");
    // The events margin is what the margin sheet takes (0 to 200); a clock
    // margin too wide for the window gives way to the least one when drawn.
    const struct {
        QString &list;
        std::initializer_list<std::pair<int, int>> limits;
        const char *what;
    } pixels[] = {{v.dimensions, {{-kMaxPixels, kMaxPixels}}, "a view's size"},
                  {v.setableMargins, {{0, 200}, {0, kMaxPixels}}, "a view's margins"}};
    for (const auto &p : pixels) {
        const QString fitting = numbersWithin(p.list, p.limits);
        if (fitting == p.list)
            continue;
        damage(QStringLiteral("%1 of %2").arg(QLatin1String(p.what), p.list.left(60)));
        p.list = fitting;
    }
}

void DocumentReader::readStampGroups(int n)
{
    for (int m = 0; m < n; ++m) {
        windowViewPoint &v = *RecordsModule::Wviewpoints[static_cast<std::size_t>(m)];
        readStamps(v.Stamps_L, v.stamps_Lcount);
        readStamps(v.Stamps_C, v.stamps_Ccount);
    }
}

void DocumentReader::readStamps(std::vector<std::shared_ptr<stamp>> &list, int &count)
{
    const int n = boundedCount(readLong(), DocumentItemBytes::stamp, "stamps");
    count = 0;
    for (int k = 0; k < n; ++k) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the stamps"));
            break;
        }
        std::shared_ptr<stamp> s = readStamp();
        if (k == 0)
            list[0] = s;
        else
            list.push_back(s);
        count = k + 1;
    }
}

std::shared_ptr<stamp> DocumentReader::readStamp()
{
    auto s = std::make_shared<stamp>();
    const int left = readLong();
    const int top = readLong();
    const int right = readLong();
    const int bottom = readLong();
    s->box = Rect(left, top, right, bottom);
    s->mytext = rawText(readLong());
    s->frame = readBoolean();
    s->mytextfont = stampFont(line());
    s->mytextsize = readLong();
    s->magnification = readLong();
    s->mywidth = readLong();
    s->myheight = readLong();
    s->mycolor = GraphicsModule::UnpackColor(line());
    s->circleisangled = readBoolean();
    s->alignment = readLong();
    checkStampValues(*s);
    return s;
}

// A stamp is drawn at its box in its text size: places beyond any screen
// and sizes no text has are damage, held within them.
void DocumentReader::checkStampValues(stamp &s)
{
    const auto held = [this](auto &value, int low, int high, const char *what) {
        if (value >= low && value <= high)
            return;
        damage(QStringLiteral("a stamp's %1 of %2").arg(QLatin1String(what)).arg(double(value), 0, 'g', 12));
        value = std::clamp<std::decay_t<decltype(value)>>(value, low, high);
    };
    for (double *edge : {&s.box.left, &s.box.top, &s.box.right, &s.box.bottom})
        held(*edge, -kMaxPixels, kMaxPixels, "place");
    held(s.mywidth, 0, kMaxPixels, "width");
    held(s.myheight, 0, kMaxPixels, "height");
    held(s.mytextsize, 0, 500, "text size");
}

// The stamp's font when it is installed, else the system font; each name is
// looked up among the installed fonts once per reading.
QString DocumentReader::stampFont(const QString &name)
{
    if (!m_fontAvailable.HasKey(name))
        m_fontAvailable.SetValue(name, App::fontavailable(name) ? QStringLiteral("true") : QStringLiteral("false"));
    return m_fontAvailable.Value(name) == QLatin1String("false") ? ParametersModule::system_font : name;
}
