// The staging commands: the nine buttons of PB.

#include "import/Wical1.h"

#include "app/App.h"
#include "app/SaveQuestion.h"
#include "app/WMessage.h"
#include "editors/addcategories.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/CheckBox.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"
#include "platform/TimeControl.h"

#include <QLabel>

void Wical1::PB_Action(int index)
{
    switch (index) {
    case PBspan: makeSpans(); break;
    case PBevent: makeEvents(); break;
    case PBdo: retypeFromCutOff(); break;
    case PBcolor: colorSelected(); break;
    case PBnewcat: newCategory(); break;
    case PBapply: applyCategory(); break;
    case PBimport: importCommand(); break;
    case PBendimport: endImport(); break;
    default: break;
    }
}

// A row whose start and end read the same cannot be a span.
void Wical1::makeSpans()
{
    for (const int row : selectedRows())
        if (m_iLB->Cell(row, ColStart) != m_iLB->Cell(row, ColEnd))
            m_iLB->setCell(row, ColType, QStringLiteral("SPAN"));
}

void Wical1::makeEvents()
{
    // An entry of any length may become an event, but the build takes just the start date for it,
    // so the end survives only through the duration text.
    for (const int row : selectedRows())
        m_iLB->setCell(row, ColType, QStringLiteral("EVENT"));
}

// Every row, selected or not, is typed again from the cut-off.
void Wical1::retypeFromCutOff()
{
    const auto part = [](int value) { return value < 0 ? 0.0 : double(value); };
    // Negative parts of the time control count as 0. One day with 2:30:00 gives 86400 + 7200 +
    // 1800 = 95400 seconds, and an entry of exactly that length becomes an event. Types set by
    // hand are overwritten.
    const double seconds = Val(m_EditField2->Text()) * 86400 + part(m_TimeControl1->Hours()) * 3600
                           + part(m_TimeControl1->Minutes()) * 60 + part(m_TimeControl1->Seconds());
    eventCutOffDuration = Int64(seconds);
    for (int row = 0; row < m_iLB->ListCount(); ++row)
        if (const icsRecord *r = recordOfRow(row))
            m_iLB->setCell(row, ColType,
                           r->duration <= eventCutOffDuration ? QStringLiteral("Event") : QStringLiteral("Span"));
    m_iLB->Refresh();
}

void Wical1::colorSelected()
{
    Color c = RGB(0, 0, 0);
    if (Dialogs::SelectColor(c, QStringLiteral("select a color"), this))
        for (const int row : selectedRows())
            if (icsRecord *r = recordOfRow(row))
                r->thecolor = c;
    // The colour lives in the record, not in a cell, and the swatch is painted from it, so the
    // list has to be redrawn.
    m_iLB->Refresh();
}

void Wical1::newCategory()
{
    addcategories *dialog = addcategories::Instance();
    dialog->IsAnEdit = false;
    dialog->STcue()->setText(QStringLiteral("add ical import category"));
    dialog->shouldiclose = false;
    dialog->ShowModalWithin(this);
}

void Wical1::applyCategory()
{
    const QString name = m_PopupMenu1->Text();
    const int k = m_PopupMenu1->ListIndex();
    // The popup's index is used directly as the index into icatcolors, so the two must stay in the
    // same order. A negative index or one past the colours still applies the category, without a
    // colour.
    const bool useColor = m_CheckBox1->Value() && k >= 0 && std::size_t(k) < icatcolors.size();
    for (const int row : selectedRows()) {
        // The build reads the category from this cell but the colour from the record, so both
        // places have to be written.
        m_iLB->setCell(row, ColCategory, name);
        if (icsRecord *r = recordOfRow(row)) {
            r->category = name;
            if (useColor)
                r->thecolor = icatcolors[std::size_t(k)];
        }
    }
    m_iLB->Refresh();
}

// Builds the new timeline. A changed document is saved first when the user
// asks; a cancelled question, save dialog or failed write ends the command
// with the document as it was. The new timeline is untitled and unsaved.
void Wical1::importCommand()
{
    const QString name = safeFileName(calname);
    if (!SaveQuestion::goesAhead(SaveQuestion::ask(name + QStringLiteral("(ZORVimport)"))))
        return;
    App::initializeAll();
    // The old file and path are dropped so that the new timeline is not tied to the file of the
    // document it replaces.
    App::f.reset();
    App::fabsolutepath.clear();
    App::fname = name + QStringLiteral("(imported)");
    WMessage *message = WMessage::Instance();
    message->Message()->setText(QStringLiteral("wait.."));
    message->wakeup();
    icalToZORV();
    App::theFileIsChanged = true;
}

void Wical1::endImport()
{
    RecordsModule::icalGlobalisImporting = false;
    Close();
}

QString Wical1::safeFileName(const QString &name)
{
    // Separators go before the leading dots: "/.x" becomes ".x" and then "x", while the other
    // order would leave the dot. A name of nothing but dots comes out empty, and importCommand
    // then titles the document "(imported)".
    QString safe;
    for (const QChar c : name)
        if (c != u'/' && c != u'\\' && c.category() != QChar::Other_Control)
            safe += c;
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    return safe.left(100);
}
