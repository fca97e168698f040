// The Window Settings sheet: its controls, opening, activation, keys and
// menus, and showing the held range in the date boxes with its length.
#include "timeline/WSetEndPointsNew.h"

#include "app/App.h"
#include "app/Menu.h"
#include "editors/DateInputCC.h"
#include "model/ParametersModule.h"
#include "model/RecordsModule_dates.h"
#include "model/RecordsModule_menus.h"
#include "platform/Application.h"
#include "platform/CheckBox.h"
#include "platform/ControlEvents.h"
#include "platform/DefaultButtons.h"
#include "platform/Arrays.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"
#include "platform/TimeControl.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>
#include <algorithm>

namespace {

constexpr int kTextSize = 12;

// The value of a held string's field k (from 1): its leading number, 0 for
// an empty or odd field, never more than an int holds.
int heldFieldValue(const QString &date, int k)
{
    return Int32(Val(NthField(date, QStringLiteral(","), k)));
}

// A held string's fields as far as a calendar has them: a damaged document
// may hold month 13 or hour 99, which neither the boxes nor the length can
// take. Each field is put within its range; 0 for "no month or day" stays.
struct HeldDate {
    QString year;
    int month, day, hour, minute, second;

    explicit HeldDate(const QString &date)
        : year(NthField(date, QStringLiteral(","), 1)),
          month(std::clamp(heldFieldValue(date, 2), 0, 12)),
          day(std::clamp(heldFieldValue(date, 3), 0, daysIn(std::max(month, 1), year))),
          hour(std::clamp(heldFieldValue(date, 4), 0, 23)),
          minute(std::clamp(heldFieldValue(date, 5), 0, 59)),
          second(std::clamp(heldFieldValue(date, 6), 0, 59))
    {
    }
    QString text() const
    {
        QString out = year;
        for (int v : {month, day, hour, minute, second})
            out += QLatin1Char(',') + ParametersModule::GetTime(v);
        return out;
    }
    // The date box's rule: February has 29 days when the year's digits make
    // a leap year.
    static int daysIn(int month, const QString &year)
    {
        static const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const QString digits = year.startsWith(QLatin1Char('-')) ? year.mid(1) : year;
        return month == 2 && DateInputCC::leapyear(digits) ? 29 : days[month];
    }
};

// Shows one held string in one box: year and era, then month, day (the day
// menu follows the month) and time; no month or day shows as the first.
void fillBox(DateInputCC &box, const QString &date)
{
    const HeldDate d(date);
    const bool bc = d.year.startsWith(QLatin1Char('-'));
    box.EFyear()->setText(bc ? d.year.mid(1) : d.year);
    box.RBad()->setValue(!bc);
    box.RBbc()->setValue(bc);
    box.PMmonths()->setListIndex(std::max(d.month, 1) - 1);
    box.PMday()->setListIndex(std::min(std::max(d.day, 1), box.PMday()->ListCount()) - 1);
    TimeControl &t = *box.TC1();
    t.setHours(d.hour);
    t.setMinutes(d.minute);
    t.setSeconds(d.second);
}

} // namespace

WSetEndPointsNew::WSetEndPointsNew(NewTimelineW *timeline) : m_timeline(timeline)
{
    setTitle(QStringLiteral("Window Settings"));
    setFrame(FrameSheet);
    setResizable(false);
    setSize(640, 232);
    CreateControls();
    addMenuHandler(QStringLiteral("filequit"), std::function<bool()>([this] { return _filequit_Action(); }));
}

void WSetEndPointsNew::CreateControls()
{
    auto add = [this](auto *control, const char *name, int left, int top, int width, int height) {
        placeControl(control, left, top, width, height);
        registerControl(QString::fromLatin1(name), control);
        ControlEvents::setTextSize(control, kTextSize);
        return control;
    };
    auto button = [&](const char *name, const char *caption, int left, int top, int width, int height,
                      void (WSetEndPointsNew::*action)()) {
        auto *b = add(new QPushButton(QString::fromLatin1(caption)), name, left, top, width, height);
        connect(b, &QPushButton::clicked, this, [this, action] { Application::guarded([&] { (this->*action)(); }); });
        return b;
    };
    PushButton4 = button("PushButton4", "get start from mac", 456, 30, 150, 20, &WSetEndPointsNew::PushButton4_Action);
    PushButton3 = button("PushButton3", "get end from mac", 456, 95, 150, 20, &WSetEndPointsNew::PushButton3_Action);
    for (QPushButton *clock : {PushButton4, PushButton3})
        ControlEvents::setTextSize(clock, 10);
    PushButton6 = button("PushButton6", "0", 612, 62, 20, 20, &WSetEndPointsNew::PushButton6_Action);

    StaticText1.assign(12, nullptr);
    auto label = [&](int index, const char *text, int left, int top, int width) {
        auto *l = new Label(QString::fromLatin1(text));
        l->setTextSize(kTextSize);
        placeControl(l, left, top, width, 20);
        registerControl(QStringLiteral("StaticText1"), l, index);
        StaticText1[std::size_t(index)] = l;
    };
    label(10, "NAME (OPTIONAL)", 10, 151, 120);
    editfieldname = add(new TextField, "editfieldname", 132, 148, 250, 22);
    CBoverlap = add(new CheckBox(QStringLiteral("include spans that go out of range. ")), "CBoverlap", 392, 149, 240, 20);
    label(9, "length =", 10, 177, 62);
    howlong = add(new Label, "howlong", 74, 177, 558, 20);
    label(11, "Shrink To Fit:", 10, 205, 96);
    CBSE = add(new CheckBox(QStringLiteral("events,")), "CBSE", 106, 204, 70, 20);
    CBSS = add(new CheckBox(QStringLiteral("Spans.")), "CBSS", 176, 204, 70, 20);
    PushButton5 = button("PushButton5", "main", 252, 202, 70, 22, &WSetEndPointsNew::PushButton5_Action);
    Cbnewwindow = add(new CheckBox(QStringLiteral("New Window")), "Cbnewwindow", 330, 204, 110, 20);
    Cbnewwindow->setEnabled(false);
    PushButton2 = button("PushButton2", "Cancel", 452, 202, 80, 22, &WSetEndPointsNew::PushButton2_Action);
    DefaultButtons::setCancel(PushButton2, true);
    PushButton1 = button("PushButton1", "set", 548, 202, 80, 22, &WSetEndPointsNew::PushButton1_Action);
    PushButton1->setDefault(true);
}

NewTimelineW &WSetEndPointsNew::timeline() const
{
    return deref(m_timeline.data());
}

void WSetEndPointsNew::Event_Open()
{
    App::theErrorWindow = QStringLiteral("8");
    HighX = ExtFloat();
    LowX = ExtFloat();
    CBoverlap->setValue(true);
    datebox1 = new DateInputCC;
    datebox2 = new DateInputCC;
    datebox1->EmbedWithin(this, 1, 0);
    datebox2->EmbedWithin(this, 1, 65);
}

// Once per showing: a later activation (back from another application)
// keeps what was typed meanwhile.
void WSetEndPointsNew::Event_Activate()
{
    if (isopened)
        return;
    App::theErrorWindow = QStringLiteral("8a");
    isagather = false;
    Cbnewwindow->setValue(false);
    Cbnewwindow->setEnabled(AllowNewWindow && !RecordsModule::timelineWindowsFull());
    FillDataFields();
    revert1 = holdsstring1;
    revert2 = holdsstring2;
    heldname = editfieldname->Text();
    if (holdsstring1.isEmpty() || holdsstring2.isEmpty())
        howlong->setText(QStringLiteral("no data recorded"));
    else
        FINDHOWLONG();
    editfieldname->setFocus();
    editfieldname->selectAll();
    isopened = true;
}

bool WSetEndPointsNew::Event_Close()
{
    isopened = false;
    return false;
}

// Command-W counts as Cancel, so the window keeps its range and its stamps.
bool WSetEndPointsNew::Event_KeyDown(const QString &key)
{
    if (Keyboard::CommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0) {
        PushButton2_Action();
        return true;
    }
    return DefaultButtons::pressFor(surface(), key);
}

void WSetEndPointsNew::Event_EnableMenuItems()
{
    if (App::MenuBar())
        deref(FileQuit()).setEnabled(true);
}

// Quit closes the sheet as Cancel does; the application's quit goes on.
bool WSetEndPointsNew::_filequit_Action()
{
    PushButton2_Action();
    return false;
}

// The year first (the day menu depends on it), then month, day and time.
void WSetEndPointsNew::FillDataFields()
{
    App::theErrorWindow = QStringLiteral("8c");
    fillBox(*datebox1, holdsstring1);
    fillBox(*datebox2, holdsstring2);
}

void WSetEndPointsNew::FINDHOWLONG()
{
    const QString length = RecordsModule::SubtractDates(HeldDate(holdsstring2).text(), HeldDate(holdsstring1).text());
    const auto field = [&length](int k) { return NthField(length, QStringLiteral(","), k); };
    howlong->setText(RecordsModule::CommatheNumber(field(1)) + QStringLiteral(" years, ") + field(2)
                     + QStringLiteral(" months, ") + field(3) + QStringLiteral(" days, ") + field(4)
                     + QStringLiteral(" hours, ") + field(5) + QStringLiteral(" min, ") + field(6)
                     + QStringLiteral(" sec"));
}
