/*
 * Sets the end of each flagged span to one moment, taken when the window is opened. open stores
 * that moment in thedate and puts the window in its asking form, and Event_Activate fills the list
 * from D_update. PushButton1_Action then writes the new ends and either hides the window or calls
 * report, which turns the same controls into a list of the spans left alone. Whether the Update
 * button is hidden tells the two forms apart. Flags are checked against Scount before they are
 * used as indices into the span arrays.
 */
#include "editors/Wupdate.h"

#include "app/App.h"
#include "editors/RecordEditing.h"
#include "model/ParametersModule.h"
#include "model/ParametersModule_extent.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/Application.h"
#include "platform/ControlEvents.h"
#include "platform/DefaultButtons.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/TextHelpers.h"

#include <QPushButton>

using namespace RecordsModule;

namespace {

// Centred labels are also the multiline ones: their texts are broken with carriage returns.
Label *updateLabel(const QString &text, bool centred)
{
    auto *l = new Label(text);
    l->setTextSize(12);
    l->setMultiline(centred);
    if (centred)
        l->setTextAlign(Label::AlignCenter);
    return l;
}

// A damaged document can flag indices that name no span: they leave both
// forms of the list, which keep naming the same spans.
void dropStaleFlags()
{
    // The list always begins with a "0" that names no span, so reading starts at the second field.
    // With five spans, "0,3,9" becomes "0,3" if 3 is flagged in D_update, and key "9" is removed
    // there as well.
    QString kept = QStringLiteral("0");
    bool dropped = false;
    const int fields = CountFields(D_updateString, QStringLiteral(","));
    for (int f = 2; f <= fields; ++f) {
        const QString field = NthField(D_updateString, QStringLiteral(","), f);
        const int i = Int32(Val(field));
        if (i >= 1 && i <= Scount && D_update.HasKey(field))
            kept += u',' + field;
        else
            dropped = true;
    }
    for (const QString &key : D_update.Keys()) {
        const int i = Int32(Val(key));
        // A key must also be written exactly as Str writes its number: "03" reads as 3 but is
        // removed, since lookups elsewhere use Str(n).
        if (i < 1 || i > Scount || Str(i) != key) {
            D_update.Remove(key);
            dropped = true;
        }
    }
    // With nothing dropped, the string keeps its present form.
    if (dropped)
        D_updateString = kept;
}

} // namespace

Wupdate::Wupdate()
{
    Layout();
    CreateControls();
}

void Wupdate::Layout()
{
    setFrame(FrameDocument);
    setTitle(QStringLiteral("Span Update"));
    setResizable(true);
    setMinimumContentSize(64, 64);
    setMaximumContentSize(32000, 32000);
    setSize(556, 335);
}

void Wupdate::CreateControls()
{
    m_StaticText1 = updateLabel(QStringLiteral("Current Date and Time from Your Computer is:"), false);
    placeControl(m_StaticText1, 10, 7, 300, 20);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);

    m_StaticText2 = updateLabel(QStringLiteral("date\rtime"), true);
    placeControl(m_StaticText2, 44, 30, 474, 40);
    registerControl(QStringLiteral("StaticText2"), m_StaticText2);
    StaticText2_Open();

    m_StaticText3 = updateLabel(QString(), true);
    placeControl(m_StaticText3, 10, 72, 534, 60);
    registerControl(QStringLiteral("StaticText3"), m_StaticText3);

    m_PushButton1 = RecordEditing::makeButton(QStringLiteral("Update"));
    m_PushButton1->setDefault(true);
    placeControl(m_PushButton1, 369, 280, 69, 20);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);

    m_PushButton2 = RecordEditing::makeButton(QStringLiteral("cancel"));
    DefaultButtons::setCancel(m_PushButton2, true);
    placeControl(m_PushButton2, 153, 280, 69, 20);
    registerControl(QStringLiteral("PushButton2"), m_PushButton2);

    m_ListBox1 = new ListBox;
    m_ListBox1->setColumnCount(2);
    // The first column has no width: it carries the record number in each row without showing it.
    m_ListBox1->setColumnWidths(QStringLiteral("0,100%"));
    m_ListBox1->setHasHeading(true);
    m_ListBox1->setHeadings(QStringLiteral("record number\tSpans To Update"));
    m_ListBox1->setColumnsResizable(false);
    placeControl(m_ListBox1, 169, 135, 243, 125);
    registerControl(QStringLiteral("ListBox1"), m_ListBox1);

    RecordEditing::onClick(this, m_PushButton1, &Wupdate::PushButton1_Action);
    RecordEditing::onClick(this, m_PushButton2, &Wupdate::PushButton2_Action);
}

void Wupdate::StaticText2_Open()
{
}

// The clock advice names what this desktop offers for setting the clock.
void Wupdate::open()
{
    // Taken once here. The same moment is shown on activation and stored by the update, however
    // long the window stays open.
    thedate = Date();
    m_StaticText3->setText(QStringLiteral("If this is not correct, you should reset your computer's date and/or time")
                           + u'\r' + QStringLiteral("(see your desktop's date and time settings)."));
    m_ListBox1->setHeadings(QStringLiteral("Record Number\tSpans to Update"));
    // From here on, undoes what report did to the buttons, since the window may have been hidden
    // while showing a report.
    m_PushButton1->setVisible(true);
    m_PushButton1->setEnabled(true);
    m_PushButton1->setDefault(true);
    m_PushButton2->setText(QStringLiteral("cancel"));
    m_PushButton2->setDefault(false);
    DefaultButtons::setCancel(m_PushButton2, true);
    Show();
}

void Wupdate::Event_Activate()
{
    // Update is hidden only while a report stands, and the list of spans not updated must then
    // survive the window being activated again. isHidden asks about the button itself, not whether
    // its window is on screen.
    if (!m_PushButton1->isHidden()) {
        // Must come before the rows are built, because each key is used directly as an index into
        // Sname.
        dropStaleFlags();
        m_ListBox1->DeleteAllRows();
        m_ListBox1->setHeading(0, QString());
        m_ListBox1->setHeading(1, QStringLiteral("Spans to Update"));
        for (const auto &entry : D_update)
            m_ListBox1->AddRow(QStringList{entry.first, Sname[std::size_t(Val(entry.first))]});
    }
    m_StaticText2->setText(thedate.LongDate() + u'\r' + thedate.LongTime());
}

// Writes the moment in the comma-separated form of the stored dates, year first and the other
// parts in two digits: 5 March 2024 at 14:07:09 gives "2024,03,05,14,07,09".
QString Wupdate::presentString(const Date &d)
{
    return QString::number(d.LongYear()) + u',' + twoDigits(d.Month()) + u',' + twoDigits(d.Day()) + u','
           + twoDigits(d.Hour()) + u',' + twoDigits(d.Minute()) + u',' + twoDigits(d.Second());
}

// A span's end seconds carry its zone's shift like its start, so the new
// end is compared with the start in the same frame. The latest end and the
// extent are found again afterwards, since an end may have moved earlier.
void Wupdate::PushButton1_Action()
{
    // Repeated here because the loop below indexes the span arrays by flag, and spans or flags may
    // have changed since the list was filled.
    dropStaleFlags();
    const QString present = presentString(thedate);
    const ExtFloat seconds = ParametersModule::GetSeconds(present);
    std::vector<int> notUpdated;
    for (const auto &entry : D_update) {
        const int i = Int32(Val(entry.first));
        const auto &tz = S_tz[std::size_t(i)];
        // Sstring gets the unshifted moment while Sseconds2 gets the shifted one, as
        // MakeTheSpanRecord stores them. With a shift of 2, the end seconds lie two hours after
        // the present seconds. Without a document zone or a span zone there is no shift.
        const ExtFloat end = App::File_tz && tz
                                 ? seconds + ExtFloat(double(tz->shift)) * ParametersModule::secondsPerHour
                                 : seconds;
        // The comparison is strict, so a span that starts exactly at the new end is left unchanged
        // and reported; no span is given zero or negative length. Updated spans keep their flags
        // and are listed again next time.
        if (Sseconds1[std::size_t(i)] < end) {
            App::theFileIsChanged = true;
            Sstring[std::size_t(i)][2] = present;
            Sseconds2[std::size_t(i)] = end;
        } else {
            notUpdated.push_back(i);
        }
    }
    if (Scount > 0) {
        Ssorted[0] = latestEndingSpan();
        ParametersModule::FindGlobalEndpoints();
    }
    // The order of spans by end depends on the values just written, so it is rebuilt before the
    // timeline windows are flagged.
    S_findLeastUpperBounds();
    RecordEditing::flagTimelineWindows();
    if (notUpdated.empty())
        Hide();
    else
        report(notUpdated);
}

void Wupdate::report(const std::vector<int> &notUpdated)
{
    // Hiding this button is also what keeps Event_Activate from replacing the report with the
    // flagged spans.
    m_PushButton1->setVisible(false);
    m_PushButton1->setEnabled(false);
    m_PushButton2->setText(QStringLiteral("OK"));
    // The remaining button becomes the default in place of the hidden one; open gives that role
    // back to Update.
    m_PushButton2->setDefault(true);
    const QChar cr(u'\r');
    m_StaticText3->setText(QStringLiteral("These span records' start date occur after the Updated end date") + cr
                           + QStringLiteral("Most likely these records occur in the future") + cr
                           + QStringLiteral("or your system's date has been reset incorrectly") + cr
                           + QStringLiteral("These records will not be changed."));
    m_ListBox1->DeleteAllRows();
    m_ListBox1->setHeading(0, QString());
    m_ListBox1->setHeading(1, QStringLiteral("Spans Not Updated"));
    for (int i : notUpdated)
        m_ListBox1->AddRow(QStringList{Str(i), Sname[std::size_t(i)]});
}

// Serves as both "cancel" and "OK". It only hides the window, so after a report the ends already
// written stay.
void Wupdate::PushButton2_Action()
{
    Hide();
}
