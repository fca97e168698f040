#include "app/AppResources.h"
#include "app/WHelp.h"
#include "platform/Clipboard.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class WHelpTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (WHelp *w = WHelp::Find())
            w->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What a help command does: title, text, show.
    static WHelp *showHelp(const QString &title, const QString &text)
    {
        WHelp *w = WHelp::Instance();
        w->setTitle(title);
        w->EditField1()->setPlainText(text);
        w->Show();
        return w;
    }

    static void find(WHelp *w, const QString &text)
    {
        w->EditField2()->setText(text);
        w->PushButton2_Action();
    }

    static QPair<int, int> selection(WHelp *w)
    {
        const QTextCursor c = w->EditField1()->textCursor();
        return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
    }

    // A key typed with Command (Ctrl here) held, as the window receives it.
    static bool commandKey(WHelp *w, Qt::Key key, const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, text);
        QApplication::sendEvent(w, &press);
        const bool taken = press.isAccepted();
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier, text);
        QApplication::sendEvent(w, &release);
        QKeyEvent letGo(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        QApplication::sendEvent(w, &letGo);
        return taken;
    }

    static QString notFound(const QString &text) { return "\"" + text + "\"\r could not be found."; }
};

} // namespace

TEST_F(WHelpTest, ShowsEveryHelpTopicWithTabsAsSevenSpaces)
{
    const struct {
        const char *title;
        QString (*text)();
    } topics[] = {
        {"General Help", thehelptext},         {"Event Record Help", HEditEvents},
        {"Span Record Help", HEditSpans},      {"timeline Help", Htimeline},
        {"Global Settings Help", Hglobalsettings}, {"Show Media Help", Hshowmedia},
        {"Events Edit List Help", HeventList}, {"Get Media Help", Hgetmedia},
        {"Media List Window Help", Hmedialist}, {"Import iCal Help", Hical},
        {"General Help: database", Hdbgeneral}, {"Export Help: database", Hdbexport},
        {"Import Help: database", Hbimport},   {"Edit Help: database", Hdbedit},
        {"Records Help: database", Hdbrecords}, {"Files Help: database", Hdbfiles},
        {"Display Help: database", Hdbdisplay}, {"db Control Help: database", Hdbcontrol},
        {"Printing Window Help", Hprinting},   {"VurAdavi Help", Hnewgraph},
        {"Axis Display Help", H_AxisDisplay},  {"TimeZoneHelp", Htimezones},
        {"Version Read Me", ZORVversionreadme},
    };
    for (const auto &t : topics) {
        SCOPED_TRACE(t.title);
        WHelp *w = showHelp(t.title, t.text() + "\tend");
        EXPECT_TRUE(w->Visible());
        EXPECT_EQ(w->Title(), t.title);
        EXPECT_FALSE(t.text().isEmpty());
        EXPECT_EQ(w->EditField1()->toPlainText(), t.text() + "       end");
        EXPECT_TRUE(w->EditField1()->isReadOnly());
        w->PushButton1_Action(); // Close only hides
        EXPECT_FALSE(w->Visible());
        EXPECT_EQ(WHelp::Find(), w);
    }
}

TEST_F(WHelpTest, FindStepsThroughMatchesAndWrapsToTheFirst)
{
    WHelp *w = showHelp("General Help", "Alpha beta\nalpha gamma ALPHA.");
    const QPair<int, int> expected[] = {{0, 5}, {11, 5}, {23, 5}, {0, 5}, {11, 5}};
    for (const auto &sel : expected) {
        find(w, "alpha");
        EXPECT_EQ(selection(w), sel);
    }
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    EXPECT_TRUE(w->found);

    find(w, "ALPHA"); // only the letter case differs: the search goes on
    EXPECT_EQ(selection(w), qMakePair(23, 5));
    find(w, "beta"); // a new text starts at the beginning
    EXPECT_EQ(selection(w), qMakePair(6, 4));
}

TEST_F(WHelpTest, AMatchIsScrolledToTheTopOfTheTextArea)
{
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QString("line %1 of the help").arg(i);
    WHelp *w = showHelp("General Help", lines.join('\n'));
    find(w, "line 150 ");
    QTextEdit *area = w->EditField1();
    ASSERT_GT(area->verticalScrollBar()->value(), 0);
    QTextCursor start = area->textCursor();
    start.setPosition(start.selectionStart());
    EXPECT_EQ(area->cursorRect(start).top(), 0) << "the line of the match is the first one shown";
}

TEST_F(WHelpTest, ASingleMatchIsFoundAgainAtEveryFind)
{
    for (const QString text : {"the word here and more", "ends with word"}) {
        WHelp *w = showHelp("General Help", text);
        w->searchstart = 0;
        w->found = false;
        w->SEARCHTEXT.clear();
        for (int i = 0; i < 3; ++i) {
            find(w, "word");
            EXPECT_EQ(selection(w), qMakePair(int(text.indexOf("word")), 4)) << text.toStdString();
        }
    }
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
}

TEST_F(WHelpTest, AMissingTextIsReportedEveryTime)
{
    WHelp *w = showHelp("General Help", "Alpha beta");
    find(w, "zeta");
    find(w, "zeta");
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({notFound("zeta"), notFound("zeta")}));
    EXPECT_FALSE(w->found);
}

TEST_F(WHelpTest, AReusedWindowKeepsItsSearchState)
{
    WHelp *w = showHelp("General Help", "one two one");
    find(w, "one");
    find(w, "one");
    EXPECT_EQ(w->searchstart, 0); // the match ended at the last character
    find(w, "one");
    EXPECT_EQ(w->searchstart, 4);
    w->PushButton1_Action();

    // Another caller fills the hidden window: the search text stays.
    showHelp("timeline Help", "a one only at the end: one");
    EXPECT_EQ(w->EditField2()->text(), "one");
    EXPECT_EQ(w->searchstart, 4);
    w->PushButton2_Action(); // from position 4 on
    EXPECT_EQ(selection(w), qMakePair(23, 3));

    showHelp("Span Record Help", "nothing like it");
    w->PushButton2_Action(); // not from the old place, not after the wrap either
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({notFound("one")}));
    EXPECT_FALSE(w->found);
}

TEST_F(WHelpTest, CopyTakesTheWholeTextWithSpacesForTabs)
{
    WHelp *w = showHelp("General Help", "a\tb\nsecond line");
    QTextCursor c = w->EditField1()->textCursor();
    c.setPosition(0);
    c.setPosition(1, QTextCursor::KeepAnchor);
    w->EditField1()->setTextCursor(c);
    EXPECT_FALSE(w->_EditCopy_Action());
    EXPECT_EQ(Clipboard().Text(), "a       b\nsecond line");
    EXPECT_TRUE(w->hasMenuHandler("editcopy"));
}

TEST_F(WHelpTest, OnlyThePictureHelpTitleAsksForThePictureMenuBar)
{
    WHelp *w = WHelp::Instance();
    const struct {
        const char *title;
        bool picture;
    } cases[] = {{"VurAdavi Help", true}, {"vuradavi help", true}, {"VURADAVI HELP", true},
                 {"VurAdavi Help ", false}, {"General Help", false}, {"Untitled", false}};
    for (const auto &c : cases) {
        w->setTitle(c.title);
        EXPECT_EQ(w->wantsPictureMenuBar(), c.picture) << c.title;
    }
}

TEST_F(WHelpTest, ControlsFollowTheWindowSize)
{
    WHelp *w = showHelp("General Help", "text");
    const struct {
        QSize size;
        int textHeight, buttonTop, fieldTop;
    } cases[] = {{{732, 302}, 252, 265, 263}, {{600, 291}, 241, 254, 252}, {{900, 500}, 450, 463, 461}};
    for (const auto &c : cases) {
        w->setSize(c.size.width(), c.size.height());
        SCOPED_TRACE(c.size.height());
        EXPECT_EQ(w->EditField1()->geometry(), QRect(0, 0, c.size.width(), c.textHeight));
        EXPECT_EQ(w->PushButton1()->geometry(), QRect(472, c.buttonTop, 69, 20));
        EXPECT_EQ(w->PushButton2()->geometry().top(), c.buttonTop);
        EXPECT_EQ(w->PopupMenu1()->geometry().top(), c.buttonTop);
        EXPECT_EQ(w->StaticText1()->geometry().top(), c.buttonTop);
        EXPECT_EQ(w->EditField2()->geometry(), QRect(223, c.fieldTop, 202, 22));
    }
}

TEST_F(WHelpTest, CommandKeysFindAndHide)
{
    WHelp *w = showHelp("General Help", "find me, find me");
    w->EditField2()->setText("me");
    EXPECT_FALSE(commandKey(w, Qt::Key_F, "f"));
    EXPECT_EQ(selection(w), qMakePair(5, 2));
    EXPECT_TRUE(w->Visible());

    QKeyEvent plainW(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, "w");
    QApplication::sendEvent(w, &plainW);
    EXPECT_TRUE(w->Visible());

    EXPECT_TRUE(commandKey(w, Qt::Key_W, "w"));
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(WHelp::Find(), w);
}

TEST_F(WHelpTest, TextSizeStaysWhileHiddenAndAFreshWindowStartsOver)
{
    WHelp *w = showHelp("General Help", "some text");
    const int sizes[] = {10, 12, 14, 16};
    for (int i = 0; i < 4; ++i) {
        w->PopupMenu1()->setCurrentIndex(i);
        EXPECT_EQ(w->EditField1()->font().pointSize(), sizes[i]);
    }
    w->PopupMenu1()->setCurrentIndex(2);
    find(w, "text");
    w->PushButton1_Action();
    showHelp("timeline Help", "other");
    EXPECT_EQ(w->EditField1()->font().pointSize(), 14);

    w->Close(); // the close box ends the instance
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WHelp *fresh = WHelp::Instance();
    EXPECT_EQ(fresh->EditField1()->font().pointSize(), 10);
    EXPECT_EQ(fresh->PopupMenu1()->currentIndex(), 0);
    EXPECT_EQ(fresh->Title(), "Untitled");
    EXPECT_EQ(fresh->SEARCHTEXT, "");
    EXPECT_EQ(fresh->searchstart, 0);
    EXPECT_FALSE(fresh->found);
    EXPECT_EQ(fresh->PushButton2()->toolTip(), "command-F");
}
