// "Add to Memory": a record found in a document on disk is read from its
// document, compared with the open timeline and handed to the event or
// span editor, from which the user stores it. Nothing is written here.

#include "search/Wfind.h"

#include "app/App.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "model/RecordsModule.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/TextHelpers.h"

namespace {

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What the records of the open timeline share with the found one.
struct Similarity {
    bool duplicate = false;
    bool nameDate = false, nameText = false, dateText = false, textOnly = false;
    bool any() const { return nameDate || nameText || dateText || textOnly; }

    // One record's equalities: all three make a duplicate; otherwise the
    // first pair that holds (or the text alone) is noted.
    bool add(bool name, bool date, bool text)
    {
        if (name && date && text)
            return duplicate = true;
        if (name && date)
            nameDate = true;
        else if (name && text)
            nameText = true;
        else if (date && text)
            dateText = true;
        else if (text)
            textOnly = true;
        return false;
    }
};

struct FoundRecord {
    bool event = true;
    QString date, end, name, text, zone;
};

Similarity compare(const FoundRecord &r)
{
    using namespace RecordsModule;
    Similarity s;
    if (r.event) {
        for (int j = 1; j <= Ecount && std::size_t(j) < Ename.size(); ++j) {
            if (s.add(same(Ename[std::size_t(j)], r.name), same(Estring.at(std::size_t(j)), r.date),
                      same(Etext.at(std::size_t(j)), r.text)))
                break;
        }
    } else {
        for (int j = 1; j <= Scount && std::size_t(j) < Sname.size(); ++j) {
            const auto &dates = Sstring.at(std::size_t(j));
            if (s.add(same(Sname[std::size_t(j)], r.name), same(dates[1], r.date) && same(dates[2], r.end),
                      same(Stext.at(std::size_t(j)), r.text)))
                break;
        }
    }
    return s;
}

// The similar-records question, within the Found window; true for "Load".
bool loadAnyway(const Similarity &s, const FoundRecord &r, QWidget *parent)
{
    MessageDialog d;
    d.icon = MessageDialog::Caution;
    d.Message = QStringLiteral("This record has a similar Record(s) in memory: Load anyway?");
    QString why = QStringLiteral("Equality found for each of the following:");
    if (s.nameText)
        why += QStringLiteral("\rName & Description");
    if (s.nameDate)
        why += QStringLiteral("\rName & Date");
    if (s.dateText)
        why += QStringLiteral("\rDate & Description");
    if (s.textOnly && !r.text.isEmpty() && !same(r.text, QStringLiteral("NoText")))
        why += QStringLiteral("\rDescription");
    d.Explanation = why;
    d.ActionButton = {QStringLiteral("Load"), true};
    d.CancelButton.Visible = true;
    return Dialogs::ShowMessageDialog(d, parent) == MessageDialogButton::Action;
}

std::shared_ptr<ZORVtimezone> zoneOf(const QString &zoneLine)
{
    if (zoneLine.isEmpty() || same(zoneLine, QStringLiteral("RECORDNIL")))
        return nullptr;
    return App::Unpack_tz(zoneLine);
}

// The name, text and zone into the editor, marked as coming from a search
// so that its activation keeps them; then the editor shows.
template <class Editor> void handTo(Editor *editor, const FoundRecord &r)
{
    editor->EditField2()->setText(r.name);
    editor->EditField3()->setText(r.text);
    editor->holdTZ = zoneOf(r.zone);
    editor->isSearch = true;
    editor->Show();
}

} // namespace

void Wfind::AddtoMemory()
{
    const int row = m_ListBox1->ListIndex();
    if (row < 0)
        return;
    const QStringList cells = rowCells(row);
    const FileRecord read = readFileRecord(cells);
    if (!read.found)
        return;
    if (!read.matches) {
        Dialogs::MsgBox(fileChangedText(), this);
        return;
    }
    FoundRecord r;
    r.event = cells[CellKind] == QLatin1String("E");
    r.date = NthField(read.line, QStringLiteral(";"), 1);
    r.end = r.event ? QString() : NthField(read.line, QStringLiteral(";"), 2);
    r.name = NthField(read.line, QStringLiteral(";"), r.event ? 3 : 4);
    r.text = read.text;
    r.zone = read.zone;
    const Similarity s = compare(r);
    if (s.duplicate) {
        Dialogs::MsgBox(QStringLiteral("This record is already duplicated in memory."), this);
        return;
    }
    if (s.any() && !loadAnyway(s, r, this))
        return;
    if (r.event) {
        Window1 *editor = Window1::Instance();
        editor->holdstring = r.date;
        editor->Filldatafields();
        handTo(editor, r);
    } else {
        Window2 *editor = Window2::Instance();
        editor->HoldSstring1 = r.date;
        editor->HoldSstring2 = r.end;
        editor->Sfilldatafields();
        handTo(editor, r);
    }
}
