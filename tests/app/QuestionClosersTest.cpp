// Every kind of window that asks questions, with a question left open in it
// while another window's command (or the window manager) closes it or
// replaces the document: the program lives on, the window outlives the
// question, and the answer reads as cancelled wherever the window went or
// the document was replaced.

#include "AppStartFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "database/WDatabase.h"
#include "dialogs/Wglobalsettings.h"
#include "document/Wmerge.h"
#include "editors/Window1.h"
#include "editors/Window2.h"
#include "editors/Wtimezone.h"
#include "import/Wical1.h"
#include "lists/SpanList.h"
#include "lists/Window3.h"
#include "media/WshowMedia.h"
#include "picture/NewGraph.h"
#include "platform/Application.h"
#include "platform/ScriptedDialogs.h"
#include "printing/Window4.h"
#include "search/Wfind.h"

#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Kind {
    const char *name;
    std::function<Window *()> open;
};

struct Closer {
    const char *name;
    std::function<void(Window *asking)> act;
    bool replacesDocument;
    bool endsTheProgram = false;
};

void choose(const char *item)
{
    RecordsModule::w_timeline[0]->systemActivated(); // the user is in the timeline window
    MenuDispatcher::choose(App::MenuBar()->Lookup(QString::fromLatin1(item)));
}

QString sample()
{
    return TestSupport::dataPath(QStringLiteral("centuries.zorv"));
}

const std::vector<Kind> &kinds()
{
    static const std::vector<Kind> all = {
        {"timeline window", [] { return RecordsModule::w_timeline[0]; }},
        {"event editor",
         [] {
             Window1::Instance()->Show();
             return Window1::Find();
         }},
        {"span editor",
         [] {
             Window2::Instance()->Show();
             return Window2::Find();
         }},
        {"time zone window",
         [] {
             Window1::Instance()->Show();
             Window1::Find()->openTimeZoneDrawer(0);
             return static_cast<Window *>(Window1::Find()->TZW.data());
         }},
        {"event list",
         [] {
             Window3::Instance()->showFor(-1);
             return Window3::Find();
         }},
        {"span list",
         [] {
             SpanList::Instance()->showFor(-1);
             return SpanList::Find();
         }},
        {"database window",
         [] {
             // The first time, the window makes the default database where asked.
             const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
             if (!QFile::exists(folder + QStringLiteral("/ZORVdatabase"))) {
                 QDir().mkpath(folder);
                 ScriptedDialogs::answerPath(folder + QStringLiteral("/ZORVdatabase"));
             }
             WDatabase *w = WDatabase::Instance();
             w->Show();
             return w;
         }},
        {"media viewer",
         [] {
             WshowMedia::Instance()->Show();
             return WshowMedia::Find();
         }},
        {"picture window",
         [] {
             const std::shared_ptr<NewGraph> picture = NewGraph::Make();
             RecordsModule::w_LinePics.push_back(picture);
             picture->Show();
             return picture.get();
         }},
        {"settings",
         [] {
             Wglobalsettings::Instance()->Show();
             return Wglobalsettings::Find();
         }},
        {"merge",
         [] {
             Wmerge::Instance()->Show();
             return Wmerge::Find();
         }},
        {"iCalendar import",
         [] {
             Wical1::Instance()->Show();
             return Wical1::Find();
         }},
        {"search",
         [] {
             Wfind::Instance()->Show();
             return Wfind::Find();
         }},
        {"print settings",
         [] {
             Window4::Instance()->Show();
             return Window4::Find();
         }},
    };
    return all;
}

const std::vector<Closer> &closers()
{
    static const std::vector<Closer> all = {
        {"its own close", [](Window *w) { w->Close(); }, false},
        {"the window manager's close",
         [](Window *w) { w->windowHandle()->close(); }, // the platform's close, as the close box sends it
         false},
        {"File > New", [](Window *) { choose("FileNew"); }, true},
        {"File > Open", [](Window *) { choose("FileOpen"); }, true},
        {"a document opened from the desktop", [](Window *) { App::Event_OpenDocument(sample()); }, true},
        {"File > Quit", [](Window *) { choose("FileQuit"); }, false, true},
    };
    return all;
}

class QuestionClosers : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
        quits = 0;
        Application::setQuitHook([this] { ++quits; });
    }
    void TearDown() override
    {
        Application::setQuitHook(nullptr);
        App::theFileIsChanged = false;
        App::File_tz.reset();
        RecordsModule::w_LinePics.assign(1, nullptr);
        AppStartFixture::TearDown();
        // The database window's default database goes with the test.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                      + QStringLiteral("/ZORVdatabase"));
        App::fdatabase.reset();
        App::databaseexists = false;
    }
    int quits = 0;
};

// The question's own answer is Yes; it stands only where the window stayed
// and the document is the one it was asked about.
TEST_F(QuestionClosers, EveryWindowOutlivesItsQuestionAndReadsCancelOnceGone)
{
    for (const Kind &k : kinds()) {
        for (const Closer &c : closers()) {
            SCOPED_TRACE(std::string(k.name) + " / " + c.name);
            App::Event_OpenDocument(sample());
            QPointer<Window> asking = k.open();
            ASSERT_TRUE(asking && asking->Visible());
            if (std::string(c.name) == "File > Open")
                ScriptedDialogs::answerPath(sample()); // the open dialog within the question
            const bool deletesItself = asking->testAttribute(Qt::WA_DeleteOnClose); // picture windows go with their holders
            ScriptedDialogs::whileOpen([&] { c.act(asking); });
            ScriptedDialogs::answerYes(true);
            const bool answer = Dialogs::YesNo(QStringLiteral("Delete the record?"), asking);
            ASSERT_FALSE(asking.isNull()) << "deleted under the code after its question";
            const bool closed = asking->isClosed();
            // Closed, or hidden (the main timeline window hides instead):
            // out of sight either way, and the answer reads as cancelled.
            const bool outOfSight = closed || asking->isHidden();
            EXPECT_EQ(answer, !outOfSight && !c.replacesDocument);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (closed && deletesItself) {
                EXPECT_TRUE(asking.isNull()) << "deleted once the question returned";
            }
            App::theFileIsChanged = false;
            ScriptedDialogs::clear();
            if (c.endsTheProgram) { // the next case starts it again
                EXPECT_EQ(quits, 1);
                TearDown();
                SetUp();
            }
        }
    }
}

// The database window asks where to make its default database as it opens;
// File > New, File > Open or a close takes the window away while the
// dialog is open. The code after the dialog finds its window gone and says
// nothing more: no box about closing a window that has closed.
TEST_F(QuestionClosers, GoneWhileItAsksForItsFileItSaysNothingMore)
{
    for (const Closer &c : closers()) {
        // The window asks before it is first on the screen: the window
        // manager has nothing to close yet.
        if (c.endsTheProgram || std::string(c.name) == "the window manager's close")
            continue;
        SCOPED_TRACE(c.name);
        App::Event_OpenDocument(sample());
        ScriptedDialogs::clear();
        if (std::string(c.name) == "File > Open")
            ScriptedDialogs::answerPath(sample());
        QPointer<WDatabase> asking;
        ScriptedDialogs::whileOpen([&] {
            asking = WDatabase::Find();
            ASSERT_TRUE(asking);
            c.act(asking);
        });
        ScriptedDialogs::answerCancel();
        WDatabase::Instance()->Show();
        ASSERT_FALSE(ScriptedDialogs::shown().isEmpty());
        EXPECT_EQ(ScriptedDialogs::shown().first().title, QStringLiteral("Create ZORV Database"));
        for (const ShownDialog &d : ScriptedDialogs::shown())
            EXPECT_NE(d.kind, ShownDialog::Kind::MessageBox) << d.text().toStdString();
        EXPECT_TRUE(!asking || asking->isClosed());
        EXPECT_FALSE(App::databaseexists);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        App::theFileIsChanged = false;
        ScriptedDialogs::clear();
    }
}

} // namespace
