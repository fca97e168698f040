// "record": the commit of the category dialog. The window right behind the
// dialog decides where the name goes: the timeline database, the iCalendar
// import's category list, or the open document (an edit by the mode, an add
// by the cue). The commit changes the category tables and the submenus only;
// no record changes, nothing is redrawn.

#include "editors/addcategories.h"

#include "platform/TextHelpers.h"

#include "app/App.h"
#include "app/Menu.h"
#include "editors/CategoryHosts.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/Arrays.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"
#include "timeline/NewTimelineW.h"
#include "timeline/windowViewPoint.h"

namespace {

// One kind of document category: its tables, count, growth and show items.
struct CategoryKind {
    std::vector<QString> &names;
    std::vector<Color> &colors;
    int &count;
    bool (*redimension)(int);
    MenuItem *(*showItem)(int);
    int &showItems;
};

CategoryKind kindOf(bool events)
{
    using namespace RecordsModule;
    if (events)
        return {Ecategorys, EcategoryColor, ECategoryCount, EventCategoriesRedimension, ::showNoCategory, AAEmcount};
    return {SCategorys, ScategoryColor, ScategoryCount, SpanCategoriesRedimension, ::showNoCategory2, AASmcount};
}

// The filter string with every step naming oldName renamed to newName.
// Steps follow the first ";", each closed by a TAB: a sign and the name for
// events, a sign, "T" or "F" and the name for spans. Text after the last TAB
// is no step and stays as it is.
QString renamedSteps(const QString &filter, bool spans, const QString &oldName, const QString &newName)
{
    const qsizetype semicolon = filter.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return filter;
    QStringList steps = filter.mid(semicolon + 1).split(QLatin1Char('\t'));
    const qsizetype signLength = spans ? 2 : 1;
    for (qsizetype i = 0; i + 1 < steps.size(); ++i) {
        QString &step = steps[i];
        if (step.size() >= signLength && sameText(step.mid(signLength), oldName))
            step = step.left(signLength) + newName;
    }
    return filter.left(semicolon + 1) + steps.join(QLatin1Char('\t'));
}

// A renamed category keeps its place in the saved views and in the filters
// of the open timeline windows, which find categories by name.
void renameInFilters(bool events, const QString &oldName, const QString &newName)
{
    using namespace RecordsModule;
    for (int v = 0; v < wviewpointscount && v < int(Wviewpoints.size()); ++v) {
        if (windowViewPoint *view = Wviewpoints[std::size_t(v)].get()) {
            QString &filter = events ? view->windowActionsE : view->windowActionsS;
            filter = renamedSteps(filter, !events, oldName, newName);
        }
    }
    for (NewTimelineW *w : w_timeline) {
        if (!w)
            continue;
        QString &filter = events ? w->w_action_E : w->w_action_S;
        filter = renamedSteps(filter, !events, oldName, newName);
    }
}

} // namespace

void addcategories::PushButton1_Action()
{
    App::theErrorWindow = QStringLiteral("5b");
    const QString name = m_EditField1->Text();
    Window *behind = windowBehind();
    if (auto *database = dynamic_cast<DatabaseCategoryHost *>(behind)) {
        database->CategoryNewProcess(name);
        Close();
        return;
    }
    if (IsAnEdit) {
        commitEdit(name);
    } else if (auto *import = dynamic_cast<ImportCategoryHost *>(behind)) {
        commitImport(name, *import);
        return;
    } else {
        const QString cue = m_STcue->Text();
        if (sameText(cue, QStringLiteral("addEventCategory")))
            commitAdd(name, true);
        if (sameText(cue, QStringLiteral("AddSpanCategory")))
            commitAdd(name, false);
        App::theFileIsChanged = true;
    }
    Close();
}

// An edit whose category was deleted or renamed meanwhile (the list window
// leaves the document open to changes while the dialog is up) changes nothing.
// Nor does a rename to another category's name: filters and views find
// categories by name, so two of one name would be hidden and shown as one.
void addcategories::commitEdit(const QString &name)
{
    CategoryKind kind = kindOf(isEvents);
    const int n = ACtherecord;
    if (n < 1 || n > kind.count || !sameText(at(kind.names, n), heldname))
        return;
    IsAlreadyThere = false;
    for (int k = 1; k <= kind.count && !IsAlreadyThere; ++k)
        IsAlreadyThere = k != n && sameText(at(kind.names, k), name);
    if (IsAlreadyThere) {
        Dialogs::MsgBox(QStringLiteral("This name is already taken"));
        return;
    }
    kind.names[std::size_t(n)] = name;
    kind.colors[std::size_t(n)] = m_Rectangle1->FillColor();
    for (int i = 0; i <= kind.showItems; ++i) {
        MenuItem *item = kind.showItem(i);
        if (item && item->Tag().toInt() == n) {
            item->setText(name);
            break;
        }
    }
    if (!sameText(heldname, name))
        renameInFilters(isEvents, heldname, name);
    App::theFileIsChanged = true;
}

void addcategories::commitImport(const QString &name, ImportCategoryHost &import)
{
    IsAlreadyThere = std::any_of(import.icategorys.begin(), import.icategorys.end(),
                                 [&](const QString &c) { return sameText(c, name); });
    if (IsAlreadyThere) {
        Dialogs::MsgBox(QStringLiteral("This name is already taken"));
    } else {
        import.icategorys.push_back(name);
        import.icatcolors.push_back(thecolor);
        ++import.icatcount;
        PopupMenu &popup = deref(import.PopupMenu1());
        popup.AddRow(name);
        deref(import.Rectangle1()).setFillColor(thecolor);
        popup.setListIndex(import.icatcount);
    }
    Hide();
}

void addcategories::commitAdd(const QString &name, bool events)
{
    CategoryKind kind = kindOf(events);
    const int n = kind.count;
    IsAlreadyThere = false;
    for (int k = 1; k <= n && !IsAlreadyThere; ++k)
        IsAlreadyThere = sameText(at(kind.names, k), name);
    if (IsAlreadyThere) {
        Dialogs::MsgBox(QStringLiteral("This name is already taken"));
        return;
    }
    if (ubound(kind.names) < n + 1)
        kind.redimension(0);
    kind.names[std::size_t(n + 1)] = name;
    RecordsModule::EraseCategoryListMenu();
    ++kind.count;
    RecordsModule::UpdateCategoryListMenu();
    kind.colors[std::size_t(n + 1)] = thecolor;
}
