// The date duplicates of a merge: the question, then each duplicate event
// in turn in the event editor, shown modally. The editor's own buttons do
// the storing; its delete keeps App::dupevents and App::dupcount in step.

#include "document/DocumentMerge.h"

#include "app/App.h"
#include "editors/Window1.h"
#include "editors/Wmergedup.h"
#include "editors/addcategories.h"
#include "model/RecordsModule.h"
#include "platform/Label.h"

#include <QPointer>

using namespace RecordsModule;

namespace DocumentMerge {

namespace {

// Event n in the editor as an existing event, with its category row.
void loadDuplicate(Window1 &editor, int n)
{
    TheRecordToEdit = n;
    editor.filltheeditevent();
    editor.showCategory(Ecategory[std::size_t(n)]);
    editor.messagefrom = QStringLiteral("EditList");
}

void walkDuplicates()
{
    Window1::Instance()->isthisamerge = true;
    for (App::dupcount = 1; App::dupcount <= App::dupevents[0]; ++App::dupcount) {
        if (addcategories *dialog = addcategories::Find())
            dialog->shouldiclose = true;
        const int n = App::dupevents[std::size_t(App::dupcount)];
        if (n < 1 || n > Ecount)
            continue;
        QPointer<Window1> editor = Window1::Instance();
        editor->isthisamerge = true;
        loadDuplicate(*editor, n);
        editor->ShowModal();
    }
    if (Window1 *editor = Window1::Find()) {
        editor->isthisamerge = false;
        editor->cancel_Action();
    }
}

} // namespace

// Closing the question answers "Let them be".
void reportDuplicates()
{
    if (App::dupevents.empty() || App::dupevents[0] == 0)
        return;
    Wmergedup *question = Wmergedup::Instance();
    question->StaticText1()->setText(QStringLiteral("There are %1 date duplicates.").arg(App::dupevents[0]));
    App::Mergedupevents = 0;
    question->ShowModal();
    if (App::Mergedupevents == 1)
        walkDuplicates();
}

} // namespace DocumentMerge
