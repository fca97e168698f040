// Deleting a category: the categories after it move down one number, every
// record follows its category, and the records of the deleted one fall back
// to "No Category". The user is told first; there is no way back.

#include "editors/Wcategories.h"

#include "app/App.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "picture/NewGraph.h"
#include "platform/Arrays.h"
#include "platform/Dialogs.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>

namespace {

// Category numbers of records 1 to count: n becomes 0, those above n one less.
void renumberRecords(std::vector<int> &categories, int count, int n)
{
    const int last = std::min<int>(count, int(categories.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        int &c = categories[std::size_t(i)];
        if (c == n)
            c = 0;
        else if (c > n)
            --c;
    }
}

// Category numbers changed under every drawing: the timeline windows rebuild
// their filtered record lists and the picture windows are out of date.
void flagTheDrawings()
{
    for (NewTimelineW *w : RecordsModule::w_timeline) {
        if (w)
            w->z1ParametersHaveChanged = true;
    }
    for (int i = 0; i < Window::WindowCount(); ++i) {
        if (auto *picture = dynamic_cast<NewGraph *>(Window::WindowAt(i)))
            picture->my911 = true;
    }
}

} // namespace

void Wcategories::deleteCategory(int n)
{
    using namespace RecordsModule;
    Dialogs::MsgBox(IsEvents ? QStringLiteral("Events of this category will now have no category")
                             : QStringLiteral("Spans of this category will now have no category"));
    if (IsEvents)
        renumberRecords(Ecategory, Ecount, n);
    else
        renumberRecords(Scategory, Scount, n);
    EraseCategoryListMenu();
    auto &names = IsEvents ? Ecategorys : SCategorys;
    auto &colors = IsEvents ? EcategoryColor : ScategoryColor;
    int &count = IsEvents ? ECategoryCount : ScategoryCount;
    for (int i = n; i < count; ++i) {
        at(names, i) = at(names, i + 1);
        at(colors, i) = at(colors, i + 1);
    }
    --count;
    UpdateCategoryListMenu();
    App::theFileIsChanged = true;
    flagTheDrawings();
    fillTheList();
    m_PushButton2->setVisible(false);
    m_PushButton2->setEnabled(false);
}
