// The Window Settings sheet's small commands: Cancel, the computer's clock
// into a box, the whole document and back ("main"/"revert"), and zeroing
// and restoring the six times ("0").
#include "timeline/WSetEndPointsNew.h"

#include "app/App.h"
#include "editors/DateInputCC.h"
#include "editors/QuickDateEntry.h"
#include "model/ParametersModule.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"
#include "platform/TimeControl.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>
#include <array>

namespace {

// The six times in the order "0" keeps them: start h, end h, start m,
// end m, start s, end s.
void setTimes(TimeControl &start, TimeControl &end, const std::array<int, 6> &v)
{
    start.setHours(v[0]);
    end.setHours(v[1]);
    start.setMinutes(v[2]);
    end.setMinutes(v[3]);
    start.setSeconds(v[4]);
    end.setSeconds(v[5]);
}

} // namespace

void WSetEndPointsNew::PushButton2_Action()
{
    if (m_timeline)
        m_timeline->iscanceled = true;
    isopened = false;
    Close();
}

// The clock's date is of the common era, so the box is switched to AD.
void WSetEndPointsNew::clockInto(DateInputCC &box, const char *errorCode)
{
    App::theErrorWindow = QString::fromLatin1(errorCode);
    QuickDateEntry::fillNow(box);
}

void WSetEndPointsNew::PushButton3_Action()
{
    clockInto(*datebox2, "1m");
}

void WSetEndPointsNew::PushButton4_Action()
{
    clockInto(*datebox1, "2m");
}

void WSetEndPointsNew::PushButton5_Action()
{
    if (PushButton5->text().compare(QLatin1String("main"), Qt::CaseInsensitive) == 0) {
        QString start, end;
        if (BuildTimeString(start, end, false)) {
            revert1 = start;
            revert2 = end;
        }
        heldname = editfieldname->Text();
        holdsstring1 = ParametersModule::TLStart;
        holdsstring2 = ParametersModule::TLEnd;
        editfieldname->setText(QStringLiteral("main: ") + App::fname);
        FillDataFields();
        PushButton5->setText(QStringLiteral("revert"));
        FINDHOWLONG();
    } else {
        editfieldname->setText(heldname);
        holdsstring1 = revert1;
        holdsstring2 = revert2;
        FillDataFields();
        FINDHOWLONG();
        PushButton5->setText(QStringLiteral("main"));
    }
}

void WSetEndPointsNew::PushButton6_Action()
{
    TimeControl &start = *datebox1->TC1(), &end = *datebox2->TC1();
    if (!isreverttime) {
        const std::array<int, 6> v{start.Hours(), end.Hours(), start.Minutes(), end.Minutes(), start.Seconds(),
                                   end.Seconds()};
        QStringList kept;
        for (int x : v)
            kept << QString::number(x);
        reverttime = kept.join(QLatin1Char(','));
        setTimes(start, end, {0, 0, 0, 0, 0, 0});
        isreverttime = true;
    } else {
        std::array<int, 6> v{};
        for (int k = 0; k < 6; ++k)
            v[std::size_t(k)] = Int32(Val(NthField(reverttime, QStringLiteral(","), k + 1)));
        setTimes(start, end, v);
        isreverttime = false;
    }
    start.Refresh();
    end.Refresh();
}
