// Every button, check box, radio button and pop-up menu of every window
// kind does something when the user works it: its window's hook is set, a
// receiver is connected to the signal the user's click or choice raises,
// or a command named below reads its value when it runs. A control nobody
// listens to and nobody reads looks alive and does nothing. The walk prints
// the windows and the controls it covered.

#include "AppStartFixture.h"
#include "EveryWindowKind.h"
#include "SampleWindowsFixture.h"

#include "app/WindowClass.h"
#include "database/WDatabase.h"
#include "dialogs/Wglobalsettings.h"
#include "dialogs/Wpictextcolor.h"
#include "editors/WSpanPlacement.h"
#include "editors/Window2.h"
#include "import/Wical1.h"
#include "lists/SpanList.h"
#include "lists/WListsDisplay.h"
#include "lists/WSpanCompare.h"
#include "lists/Window3.h"
#include "lists/WspcompairDisplay.h"
#include "model/ParametersModule.h"
#include "picture/NewGraph.h"
#include "picture/wPicText.h"
#include "platform/BevelButton.h"
#include "platform/CheckBox.h"
#include "platform/Database.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Slider.h"
#include "platform/TextField.h"
#include "printing/Window4.h"
#include "search/WSearch.h"
#include "timeline/WSetEndPointsNew.h"
#include "timeline/WaxisPicker.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabBar>
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <set>

namespace {

// QObject::receivers is protected; its count tells a wrapper's own
// connection (the one that raises its hook) from another listener's.
struct Receivers : QObject {
    static int of(const QObject *o, const char *signal)
    {
        return (o->*(&Receivers::receivers))(signal);
    }
};

int receiversOf(const QObject *o, std::initializer_list<const char *> names)
{
    int n = 0;
    for (const char *s : names)
        n += Receivers::of(o, s);
    return n;
}

// A control of Qt's own making inside a composite widget (a calendar's
// month buttons, a tab bar's scroll arrows, a line edit's clear button):
// Qt wires those itself, and they are not the window's controls.
bool insideQtComposite(const QWidget *c, const QWidget *surface)
{
    if (c->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget *p = c->parentWidget(); p && p != surface; p = p->parentWidget()) {
        if (qobject_cast<const QCalendarWidget *>(p) || qobject_cast<const QTabBar *>(p)
            || qobject_cast<const QLineEdit *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
            || (qobject_cast<const QComboBox *>(p) && !qobject_cast<const PopupMenu *>(p)))
            return true;
    }
    return false;
}

QString kindOf(const QWidget *c)
{
    if (qobject_cast<const QComboBox *>(c))
        return QStringLiteral("pop-up menu");
    if (qobject_cast<const QRadioButton *>(c))
        return QStringLiteral("radio button");
    if (qobject_cast<const QCheckBox *>(c))
        return QStringLiteral("check box");
    return QStringLiteral("button");
}

// How a report and the allow-list name a control: its window's class, its
// kind and its caption (a pop-up menu: its first rows).
QString controlName(const Window *w, const QWidget *c)
{
    QString caption;
    if (const auto *b = qobject_cast<const QAbstractButton *>(c)) {
        caption = b->text();
    } else if (const auto *m = qobject_cast<const QComboBox *>(c)) {
        QStringList rows;
        for (int i = 0; i < std::min(m->count(), 3); ++i)
            rows << m->itemText(i);
        caption = rows.join(QLatin1Char('|'));
    }
    caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return windowClassName(w) + QLatin1Char(' ') + kindOf(c) + QStringLiteral(" \"") + caption + QLatin1Char('"');
}

// Whether the user's click or choice on c reaches anything: the hook of
// the layer's control set by its window, or a receiver of the signal the
// user raises beyond the control's own connection to its hook.
bool wired(const QWidget *c)
{
    if (const auto *b = qobject_cast<const BevelButton *>(c))
        return b->Action || receiversOf(b, {SIGNAL(clicked(bool)), SIGNAL(pressed()), SIGNAL(released())}) > 1;
    if (const auto *b = qobject_cast<const CheckBox *>(c))
        return b->Action
               || receiversOf(b, {SIGNAL(toggled(bool)), SIGNAL(clicked(bool)), SIGNAL(stateChanged(int))}) > 1;
    if (const auto *b = qobject_cast<const RadioButton *>(c))
        return b->Action || receiversOf(b, {SIGNAL(toggled(bool)), SIGNAL(clicked(bool))}) > 0;
    if (const auto *m = qobject_cast<const PopupMenu *>(c))
        return m->Change
               || receiversOf(m, {SIGNAL(currentIndexChanged(int)), SIGNAL(activated(int)),
                                  SIGNAL(textActivated(QString)), SIGNAL(currentTextChanged(QString))})
                      > 1;
    if (const auto *m = qobject_cast<const QComboBox *>(c))
        return receiversOf(m, {SIGNAL(currentIndexChanged(int)), SIGNAL(activated(int)), SIGNAL(textActivated(QString)),
                               SIGNAL(currentTextChanged(QString))})
               > 0;
    const auto *b = qobject_cast<const QAbstractButton *>(c);
    if (receiversOf(b, {SIGNAL(clicked(bool)), SIGNAL(toggled(bool)), SIGNAL(pressed()), SIGNAL(released())}) > 0)
        return true;
    if (const QButtonGroup *g = b->group())
        return receiversOf(g, {SIGNAL(buttonClicked(QAbstractButton *)), SIGNAL(idClicked(int)),
                               SIGNAL(buttonToggled(QAbstractButton *, bool)), SIGNAL(idToggled(int, bool))})
               > 0;
    return false;
}

bool isControl(const QWidget *c)
{
    return qobject_cast<const QAbstractButton *>(c) || qobject_cast<const QComboBox *>(c);
}

// ---- Controls left to a command ------------------------------------------
// A check box, radio button or pop-up menu with nothing to do when it is
// worked is alive only when a command reads its value when it runs ("Yes"
// of the print settings reads "use Comments"). It counts as wired only when
// the command named for it below reads its value while it runs: the
// control's ValueReads goes up. The buttons of a radio group hold one
// choice, which a command may read off any n - 1 of its n buttons: a radio
// button counts as read when that many of its group are read. Each entry
// opens its window in a state in which the command runs to the reading and
// names every button of a group it reads; the test runs the command.

int readsOf(const QWidget *c)
{
    if (const auto *b = qobject_cast<const CheckBox *>(c))
        return b->ValueReads();
    if (const auto *m = qobject_cast<const PopupMenu *>(c))
        return m->ValueReads();
    if (const auto *r = qobject_cast<const RadioButton *>(c))
        return r->ValueReads();
    return 0;
}

// The radio buttons of c's group (c's parent holds them), or c alone.
std::vector<const QWidget *> groupOf(const QWidget *c)
{
    if (!qobject_cast<const RadioButton *>(c))
        return {c};
    std::vector<const QWidget *> group;
    for (const RadioButton *b : c->parentWidget()->findChildren<RadioButton *>(Qt::FindDirectChildrenOnly))
        group.push_back(b);
    return group;
}

using Controls = std::vector<QWidget *>;

struct Reader {
    QString window;   // the class of the window whose controls are read
    const char *command;
    std::function<Controls(Window *)> controls;
    std::function<Window *()> open;
    std::function<void(Window *)> run;
};

template <class W> Reader readerOf(const char *command, std::function<Controls(W *)> controls,
                                   std::function<W *()> open, std::function<void(W *)> run)
{
    return {QString::fromLatin1(W::staticMetaObject.className()), command,
            [controls](Window *w) {
                W *t = dynamic_cast<W *>(w);
                return t ? controls(t) : Controls{};
            },
            [open] { return static_cast<Window *>(open()); },
            [run](Window *w) { run(dynamic_cast<W *>(w)); }};
}

std::vector<Reader> readers()
{
    using namespace EveryWindowKind;
    return {
        readerOf<Window4>(
            "Yes, which stores the print settings",
            [](Window4 *w) -> Controls {
                return {w->Pmfont, w->PMsize, w->Pmmargins, w->CBnotes, w->CBdescriptions, w->CBtime,
                        w->CBtwocolumns, w->Cbsamepage, w->Cbwrap};
            },
            [] {
                Window4 *w = Window4::Instance();
                sheetOn(w, RecordsModule::w_timeline[0]);
                w->Event_Activate();
                w->Slider1->setValue(50); // both placement boxes take part
                w->rbvert[0]->setValue(true);
                w->Rbhor[0]->setValue(true);
                return w;
            },
            [](Window4 *w) { w->PushButton1->click(); }),
        readerOf<WListsDisplay>(
            "OK, which gives the event list its display",
            [](WListsDisplay *w) -> Controls { return {w->PopupMenu1, w->PopupMenu2, w->CBtime, w->CBmonthNumbers}; },
            [] {
                App::_WindowsEventList_Action();
                return static_cast<WListsDisplay *>(listsDisplayOn(Window3::Find()));
            },
            [](WListsDisplay *w) { w->PushButton1_Action(0); }),
        readerOf<WListsDisplay>(
            "OK, which gives the database window its text font",
            [](WListsDisplay *w) -> Controls { return {w->CBdbtext}; },
            [] { return static_cast<WListsDisplay *>(listsDisplayOn(connectedDatabaseWindow())); },
            [](WListsDisplay *w) { w->PushButton1_Action(0); }),
        readerOf<Wpictextcolor>(
            "OK, which colours the picture's names",
            [](Wpictextcolor *w) -> Controls { return {w->CBevents, w->CBspans, w->CBuseRecords}; },
            [] { return static_cast<Wpictextcolor *>(sheetOn(new Wpictextcolor, pictureWindow())); },
            [](Wpictextcolor *w) { w->PushButton1->click(); }),
        readerOf<WspcompairDisplay>(
            "OK, which redraws the span sizes",
            [](WspcompairDisplay *w) -> Controls { return {w->fontmenuSp, w->fontSizemenuSp, w->CheckBox1}; },
            [] {
                WSpanCompare *sizes = spanSizesWindow();
                WspcompairDisplay *sheet = WspcompairDisplay::Instance();
                sheet->wakeup(sizes->textfont, sizes->textheight, sizes->textcolor, sizes->rectcolor,
                              sizes->DoNotUseRecColor);
                return static_cast<WspcompairDisplay *>(sheetOn(sheet, sizes));
            },
            [](WspcompairDisplay *w) { w->PushButton1_Action(); }),
        readerOf<WSearch>(
            "Find, which stores the search settings",
            [](WSearch *w) -> Controls {
                return {w->CheckBox1(0), w->CheckBox1(1), w->CheckBox1(2), w->CheckBox2(0),
                        w->CheckBox2(1), w->CheckBox2(2), w->CheckBox3(0), w->CheckBox3(1)};
            },
            [] {
                auto *w = Window::Make<WSearch>();
                w->ShowWithin(RecordsModule::w_timeline[0]);
                w->EditField1()->setText(QStringLiteral("Rome"));
                return w;
            },
            [](WSearch *w) { w->PushButton1_Action(); }),
        readerOf<WSetEndPointsNew>(
            "set, which frames the timeline",
            [](WSetEndPointsNew *w) -> Controls { return {w->CBSE, w->CBSS, w->Cbnewwindow, w->CBoverlap}; },
            [] {
                // As the timeline's range command makes it; "New Window" off,
                // so that the range goes to the timeline with its span option.
                ParametersModule::TLStart = QStringLiteral("1850,01,01,00,00,00"); // the document's extent
                ParametersModule::TLEnd = QStringLiteral("2050,01,01,00,00,00");
                auto *w = new WSetEndPointsNew(RecordsModule::w_timeline[0]);
                w->holdsstring1 = QStringLiteral("1900,01,01,00,00,00");
                w->holdsstring2 = QStringLiteral("2000,01,01,00,00,00");
                w->editfieldname->setText(QStringLiteral("main"));
                w->AllowNewWindow = true;
                w->ShowWithin(RecordsModule::w_timeline[0]);
                return w;
            },
            [](WSetEndPointsNew *w) { w->PushButton1_Action(); }),
        readerOf<WSpanPlacement>(
            "set, which stores the span placement",
            [](WSpanPlacement *w) -> Controls { return {w->RadioButton1(), w->RadioButton2()}; },
            [] {
                // It stores into the timeline window right behind it.
                RecordsModule::w_timeline[0]->Show();
                auto *w = Window::Make<WSpanPlacement>();
                w->ShowWithin(RecordsModule::w_timeline[0]);
                return w;
            },
            [](WSpanPlacement *w) { w->PushButton1_Action(); }),
        readerOf<WaxisPicker>(
            "save, which gives the timeline its axis",
            [](WaxisPicker *w) -> Controls { return {w->CBcentered}; },
            [] { return static_cast<WaxisPicker *>(axisPicker(0, false)); },
            [](WaxisPicker *w) { w->PushButton1_Action(); }),
        readerOf<Wglobalsettings>(
            "the timeline's Stamp, which frames a new stamp",
            [](Wglobalsettings *w) -> Controls { return {w->CBdrawtthebox()}; },
            [] { return Wglobalsettings::Instance(); },
            [](Wglobalsettings *) { (void)Wglobalsettings::newStampsFramed(); }),
        readerOf<Wical1>(
            "apply, which gives the chosen rows their category",
            [](Wical1 *w) -> Controls { return {w->CheckBox1()}; },
            [] { return stagedImportWindow(); },
            [](Wical1 *w) { w->PB_Action(Wical1::PBapply); }),
        readerOf<WDatabase>(
            "Export, which writes the chosen records to a text file",
            [](WDatabase *w) -> Controls {
                return {w->CBtitles(),         w->CBepad(),           w->PMeventD2(), w->PMeclock(),
                        w->RBencodeExport(0), w->RBencodeExport(1), w->RBencodeExport(2)};
            },
            [] {
                auto *w = connectedDatabaseWindow();
                w->_DatabaseExport_Action();
                RecordsModule::db->SQLExecute(
                    QStringLiteral("insert into zorv_records (name, recordtype, date1, time1, id) values "
                                   "('Rome', 'event', '2000/01/01', '12:00:00', 1)"));
                RecordsModule::db->Commit();
                w->ShowRecords(0);
                w->listbox1(0)->setSelected(0, true);
                return w;
            },
            [](WDatabase *w) {
                ScriptedDialogs::answerPath(QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("export.txt")));
                w->PBexport_Action();
            }),
        readerOf<WDatabase>(
            "Read and Check, which read a text file for import",
            [](WDatabase *w) -> Controls {
                return {w->RB1(0), w->RB1(1), w->RB1(2), w->PMisep(), w->PMclock(), w->PMdateformat(), w->PM2digit()};
            },
            [] {
                auto *w = connectedDatabaseWindow();
                w->_DatabaseImport_Action();
                return w;
            },
            [](WDatabase *w) {
                const QString path = QDir(TestSupport::scratchFolder()).filePath(QStringLiteral("import.txt"));
                QFile file(path);
                file.open(QIODevice::WriteOnly | QIODevice::Truncate);
                file.write("Rome\t2000/01/01\t12:00:00\n");
                file.close();
                ScriptedDialogs::answerPath(path);
                w->PBopentextfile_Action();
                w->Tabref[1] = 1; // the user's choice of columns: name, then date1
                w->Tabref[5] = 2;
                w->PBchecktext_Action();
            }),
        readerOf<Window2>(
            "save Edit, which stores the span",
            [](Window2 *w) -> Controls { return {w->CBupdate()}; },
            [] {
                Window2 *w = Window2::Instance();
                storeSpan(w, "1914,07,28,00,00,00", "1918,11,11,00,00,00", "Great War");
                RecordsModule::Editthespanrecord(RecordsModule::Scount);
                return w;
            },
            [](Window2 *w) { w->ssaveedit_Action(); }),
    };
}

// Whether c is one of the controls a command reads.
const Reader *readerFor(const Window *w, const QWidget *c, const std::vector<Reader> &all)
{
    for (const Reader &r : all) {
        if (r.window != windowClassName(w))
            continue;
        const Controls read = r.controls(const_cast<Window *>(w));
        if (std::find(read.begin(), read.end(), c) != read.end())
            return &r;
    }
    return nullptr;
}

// The window a control belongs to: a sheet's controls are its own, not
// those of the window it stands on.
Window *windowOf(QWidget *c)
{
    for (QWidget *p = c->parentWidget(); p; p = p->parentWidget())
        if (auto *w = qobject_cast<Window *>(p))
            return w;
    return nullptr;
}

// The walk over windows: every control is named in covered; one that
// reaches nothing and that no command reads is named in unwired.
struct ControlWalk {
    void walk(Window *w)
    {
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (!isControl(c) || windowOf(c) != w || insideQtComposite(c, w))
                continue;
            // A control disabled here is enabled in another state of its
            // window, and must then do something too.
            const QString name = controlName(w, c) + (c->isEnabled() ? QString() : QStringLiteral(" (disabled here)"));
            if (wired(c)) {
                covered.insert(name);
            } else if (const Reader *r = readerFor(w, c, all)) {
                covered.insert(name + QStringLiteral(" (read by ") + QLatin1String(r->command) + QLatin1Char(')'));
            } else {
                unwired.insert(name);
            }
        }
        windows.insert(windowClassName(w));
    }

    void openAndWalk(const std::function<Window *()> &make)
    {
        Window *w = make();
        ASSERT_NE(w, nullptr);
        EveryWindowKind::showActivated(w);
        walk(w);
    }

    // Names what the walk covered (the run's output), and fails on each
    // control that reaches nothing.
    void report() const
    {
        const QStringList walked(windows.begin(), windows.end());
        std::cout << "Windows walked: " << walked.join(QStringLiteral(", ")).toStdString() << "\n";
        for (const QString &n : covered)
            std::cout << "covered: " << n.toStdString() << "\n";
        for (const QString &n : unwired)
            ADD_FAILURE() << "works nothing: " << n.toStdString();
    }

    const std::vector<Reader> all = readers();
    std::set<QString> windows, covered, unwired;
};

class ControlsWired : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
    }
};

TEST_F(ControlsWired, EveryControlOfEveryWindowReachesSomething)
{
    ControlWalk walk;
    for (const auto &make : EveryWindowKind::makers())
        walk.openAndWalk(make);
    walk.openAndWalk([] {
        auto *w = EveryWindowKind::connectedDatabaseWindow();
        w->_DatabaseImport_Action();
        return w;
    });
    walk.report();
}

TEST_F(ControlsWired, EachControlLeftToACommandIsReadWhenItRuns)
{
    for (const Reader &r : readers()) {
        Window *w = r.open();
        ASSERT_NE(w, nullptr) << r.command;
        EveryWindowKind::showActivated(w);
        const Controls read = r.controls(w);
        ASSERT_FALSE(read.empty()) << r.command;
        std::map<const QWidget *, int> before;
        std::map<const QWidget *, QString> names;
        for (const QWidget *c : read) {
            for (const QWidget *k : groupOf(c))
                before[k] = readsOf(k);
            names[c] = controlName(w, c);
        }
        // The command may close its window: the controls are held apart
        // from it while it runs (its members still point at them), each
        // group of radio buttons together, and go back after the count.
        std::map<QWidget *, std::unique_ptr<QWidget>> holders;
        struct Home {
            QWidget *control;
            QPointer<QWidget> parent;
            bool hidden;
        };
        std::vector<Home> homes;
        for (QWidget *c : read) {
            std::unique_ptr<QWidget> &holder = holders[c->parentWidget()];
            if (!holder)
                holder = std::make_unique<QWidget>();
            homes.push_back({c, c->parentWidget(), c->isHidden()});
            c->setParent(holder.get());
        }
        r.run(w);
        for (const QWidget *c : read) {
            const std::vector<const QWidget *> group = groupOf(c);
            const auto readAgain = std::count_if(group.begin(), group.end(),
                                                 [&before](const QWidget *k) { return readsOf(k) > before[k]; });
            // One choice of n radio buttons is known from n - 1 of them.
            EXPECT_GE(readAgain, std::max<std::ptrdiff_t>(1, std::ptrdiff_t(group.size()) - 1))
                << names[c].toStdString() << " is not read by " << r.command << "; it told: "
                << ScriptedDialogs::messages().join(QStringLiteral(" / ")).toStdString();
        }
        for (const Home &h : homes) {
            if (h.parent) {
                h.control->setParent(h.parent);
                h.control->setHidden(h.hidden);
            }
        }
        ScriptedDialogs::clear();
    }
}

// The windows of a document as the user works on it: new records in the
// editors, rows chosen in the lists, a picture and its text.
class ControlsWiredOnADocument : public SampleWindowsFixture {};

TEST_F(ControlsWiredOnADocument, EveryControlReachesSomething)
{
    ControlWalk walk;
    const std::vector<std::function<Window *()>> windows = {
        [this] { return main; },
        [] {
            App::_newevent_Action();
            return Window1::Instance();
        },
        [] {
            App::_newinterval_Action();
            return Window2::Instance();
        },
        [] {
            App::_WindowsEventList_Action();
            Window3 *w = Window3::Find();
            w->ListBox1()->setListIndex(0);
            return w;
        },
        [] {
            App::_WindowsSpansList_Action();
            SpanList *w = SpanList::Find();
            w->ListBox1()->setListIndex(0);
            return w;
        },
        [this] {
            main->Show();
            main->_Timelinepicture_Action();
            return RecordsModule::w_LinePics.back().get();
        },
        [] {
            NewGraph *picture = RecordsModule::w_LinePics.back().get();
            picture->_zoRVwindowsText_Action();
            return picture->mytextW.data();
        },
    };
    for (const auto &make : windows)
        walk.openAndWalk(make);
    walk.report();
}

} // namespace
