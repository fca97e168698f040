// Both record editors alike: the category popup follows the category list
// (a category made from the popup at once, those another window added or
// deleted at the next activation), and an edit the user has not saved keeps
// its colour and category when the user goes to another window and back.

#include "EditorFixture.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "editors/addcategories.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "model/RecordsModule_prompts.h"
#include "platform/Arrays.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"
#include "timeline/NewTimelineW.h"

#include <QPushButton>
#include <QTest>

using namespace RecordsModule;

namespace {

// What differs between the event editor and the span editor.
struct EventKind {
    using Editor = Window1;
    static constexpr const char *cue = "addEventCategory";
    static std::vector<QString> &names() { return Ecategorys; }
    static std::vector<Color> &colours() { return EcategoryColor; }
    static int &count() { return ECategoryCount; }
    // A stored event of category k, as the database window stages one.
    static int add(Window1 *editor, int k)
    {
        if (ubound(Estring) < Ecount + 1)
            EventsRedimension(0);
        editor->HoldEstring = QStringLiteral("2000,01,01,00,00,00");
        editor->thename = QStringLiteral("e");
        editor->thetext = QString();
        editor->thecolor = Color(1, 2, 3);
        editor->thecategory = k;
        editor->MakeRecord(++Ecount);
        return Ecount;
    }
    static void edit(int n) { Edittheeventrecord(n); }
    static constexpr Qt::Key newRecordKey = Qt::Key_E; // EventRecord
    static QPushButton *record(Window1 *editor)
    {
        editor->datebox->EFyear()->setText(QStringLiteral("2001"));
        return editor->record();
    }
    static int lastStoredCategory() { return Ecategory[std::size_t(Ecount)]; }
};

struct SpanKind {
    using Editor = Window2;
    static constexpr const char *cue = "addSpanCategory";
    static std::vector<QString> &names() { return SCategorys; }
    static std::vector<Color> &colours() { return ScategoryColor; }
    static int &count() { return ScategoryCount; }
    static int add(Window2 *editor, int k)
    {
        if (ubound(Sstring) < Scount + 1)
            SpansRedimension(0);
        editor->HoldSstring1 = QStringLiteral("2000,01,01,00,00,00");
        editor->HoldSstring2 = QStringLiteral("2001,01,01,00,00,00");
        editor->thename = QStringLiteral("s");
        editor->thetext = QString();
        editor->thecolor = Color(1, 2, 3);
        editor->thecategory = k;
        editor->MakeTheSpanRecord(++Scount);
        return Scount;
    }
    static void edit(int n) { Editthespanrecord(n); }
    static constexpr Qt::Key newRecordKey = Qt::Key_R; // SpanRecord
    static QPushButton *record(Window2 *editor)
    {
        editor->datebox1->EFyear()->setText(QStringLiteral("2001"));
        editor->datebox2->EFyear()->setText(QStringLiteral("2002"));
        return editor->srecord();
    }
    static int lastStoredCategory() { return Scategory[std::size_t(Scount)]; }
};

template <class Kind> class EditorCategoryPopup : public EditorFixture<typename Kind::Editor> {
protected:
    using Base = EditorFixture<typename Kind::Editor>;

    // Categories 1.. with these names, category k coloured (k, k, k).
    static void setCategories(const QStringList &list)
    {
        EraseCategoryListMenu();
        for (int i = 0; i < list.size(); ++i) {
            Kind::names()[std::size_t(i + 1)] = list[i];
            Kind::colours()[std::size_t(i + 1)] = Color(i + 1, i + 1, i + 1);
        }
        Kind::count() = int(list.size());
        UpdateCategoryListMenu();
    }
    PopupMenu &popup() { return *this->editor->PopupMenu6(); }
    // The category the popup shows, by name ("No Category" for none).
    QString shownCategory() { return popup().List(popup().ListIndex()); }
};

using Kinds = ::testing::Types<EventKind, SpanKind>;
TYPED_TEST_SUITE(EditorCategoryPopup, Kinds);

TYPED_TEST(EditorCategoryPopup, ACategoryMadeFromThePopupIsOfferedAtOnce)
{
    this->setCategories({"a"});
    this->editor->Show();
    QString cue;
    Window::setModalHook([&cue](Window *w) {
        if (auto *d = dynamic_cast<addcategories *>(w)) {
            cue = d->STcue()->Text();
            d->EditField1()->setText(QStringLiteral("b"));
            d->PushButton1()->click();
        }
    });
    PopupMenu &menu = this->popup();
    menu.setListIndex(2); // "a"
    menu.setListIndex(menu.ListCount() - 1);
    EXPECT_EQ(cue, TypeParam::cue);
    EXPECT_EQ(TypeParam::count(), 2);
    ASSERT_EQ(menu.ListCount(), 6);
    EXPECT_EQ(menu.List(3), "b") << "offered before the user leaves the window";
    EXPECT_EQ(menu.List(5), "New Category");
    this->reactivate();
    EXPECT_EQ(menu.ListCount(), 6);
}

// An editor made while the document had no categories, first opened by its
// key once they exist, shows the category of the record stored last: "New
// Category" cancelled goes back to that row, and Record stores it.
TYPED_TEST(EditorCategoryPopup, NewCategoryCancelledInAFreshEditorGoesBackToTheRowItOpenedWith)
{
    auto *editor = this->editor;
    this->setCategories({"a", "b", "c"});
    TypeParam::add(editor, 2);
    NewTimelineW *main = w_timeline[0];
    main->Show();
    QTest::keyClick(main->windowHandle(), TypeParam::newRecordKey, Qt::ControlModifier);
    ASSERT_TRUE(editor->Visible());
    EXPECT_EQ(this->shownCategory(), "b");

    bool asked = false;
    Window::setModalHook([&asked](Window *w) {
        if (auto *d = dynamic_cast<addcategories *>(w)) {
            asked = true;
            d->PushButton2()->click(); // cancel
        }
    });
    QTest::keyClick(&this->popup(), Qt::Key_End); // "New Category"
    EXPECT_TRUE(asked);
    EXPECT_EQ(TypeParam::count(), 3);
    EXPECT_EQ(this->shownCategory(), "b");
    EXPECT_EQ(editor->Rectangle2()->FillColor(), Color(2, 2, 2));
    TypeParam::record(editor)->click();
    EXPECT_EQ(TypeParam::lastStoredCategory(), 2);
}

TYPED_TEST(EditorCategoryPopup, AnUnsavedEditKeepsItsColourAndCategoryAcrossActivations)
{
    auto *editor = this->editor;
    this->setCategories({"a", "b", "c"});
    const int n = TypeParam::add(editor, 1);
    TypeParam::edit(n);
    EXPECT_EQ(this->shownCategory(), "a");
    EXPECT_EQ(editor->Rectangle1()->FillColor(), Color(1, 2, 3));

    // The user's changes, not saved.
    editor->Rectangle1()->setFillColor(Color(9, 9, 9));
    this->popup().setListIndex(4); // "c"
    if constexpr (std::is_same_v<TypeParam, SpanKind>)
        editor->CBupdate()->setValue(true);
    this->reactivate();
    EXPECT_EQ(editor->Rectangle1()->FillColor(), Color(9, 9, 9));
    EXPECT_EQ(this->shownCategory(), "c");
    EXPECT_EQ(editor->Rectangle2()->FillColor(), Color(3, 3, 3));
    if constexpr (std::is_same_v<TypeParam, SpanKind>) {
        EXPECT_TRUE(editor->CBupdate()->Value());
    }

    // Another window adds a category, then deletes "a": the rows follow, the
    // choice stays with "c", now number 2.
    this->setCategories({"a", "b", "c", "d"});
    this->reactivate();
    EXPECT_EQ(this->popup().List(5), "d");
    EXPECT_EQ(this->shownCategory(), "c");
    this->setCategories({"b", "c", "d"});
    this->reactivate();
    EXPECT_EQ(this->popup().ListIndex(), 3);
    EXPECT_EQ(this->shownCategory(), "c");
    EXPECT_EQ(editor->Rectangle2()->FillColor(), Color(2, 2, 2));
    // A renamed category keeps its place.
    TypeParam::names()[2] = QStringLiteral("C");
    this->reactivate();
    EXPECT_EQ(this->shownCategory(), "C");
    // The chosen category deleted: none.
    this->setCategories({"b", "d"});
    this->reactivate();
    EXPECT_EQ(this->popup().ListIndex(), 0);
    EXPECT_EQ(editor->Rectangle1()->FillColor(), Color(9, 9, 9));

    // Loading the record again shows what is stored.
    TypeParam::edit(n);
    this->reactivate();
    EXPECT_EQ(editor->Rectangle1()->FillColor(), Color(1, 2, 3));
    if constexpr (std::is_same_v<TypeParam, SpanKind>) {
        EXPECT_FALSE(editor->CBupdate()->Value());
    }
}

} // namespace

// A merge adds its categories while the event editor waits hidden, then
// shows a duplicate event of one of them before the editor is activated.
using EventCategoryPopup = EditorCategoryPopup<EventKind>;

TEST_F(EventCategoryPopup, ACategoryAddedWhileTheEditorWaitsShowsOnItsRecord)
{
    setCategories({"a"});
    editor->Show();
    editor->Hide();
    Ecategorys[2] = QStringLiteral("b");
    Ecategorys[3] = QStringLiteral("c");
    EcategoryColor[3] = Color(3, 3, 3);
    ECategoryCount = 3;
    editor->showCategory(3);
    EXPECT_EQ(shownCategory(), "c");
    EXPECT_EQ(editor->Rectangle2()->FillColor(), Color(3, 3, 3));
    EXPECT_EQ(popup().List(popup().ListCount() - 1), "New Category");
}
