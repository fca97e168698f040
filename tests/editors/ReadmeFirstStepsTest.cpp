// The README's first steps against the program they describe. Step 1 on the
// sample document: the menu items it names are there with their keys, a
// press on the axis reads a date and measures nothing, the tape measures a
// drag and Ctrl with a drag zooms. Step 2: every button it names is there
// under that caption, and each record is stored with "record" before the
// editor's timeline button, which shows the "Window Settings" sheet; the
// timeline is drawn and the editor closes with the sheet's "set" (a record
// typed but not recorded is not kept).

#include "EventEditorFixture.h"
#include "SpanEditorFixture.h"
#include "app/App.h"
#include "model/ParametersModule.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "platform/TextArea.h"
#include "timeline/NewTimelineW.h"
#include "timeline/WSetEndPointsNew.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

// Step n of the README's first steps, on one line.
QString readmeStep(int n)
{
    QFile readme(QStringLiteral(ZORV_TEST_DATA_DIR "/../../README.md"));
    if (!readme.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << readme.fileName().toStdString();
        return {};
    }
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype steps = text.indexOf(QStringLiteral("## First steps"));
    const qsizetype from = text.indexOf(QStringLiteral("\n%1. ").arg(n), steps);
    const qsizetype to = text.indexOf(QStringLiteral("\n%1. ").arg(n + 1), from);
    return text.mid(from, to - from).simplified();
}

// Step 2, the part on events (before "A first span") or the part on spans.
QString readmeStep(bool spans)
{
    const QString step = readmeStep(2);
    const qsizetype span = step.indexOf(QStringLiteral("A first span"));
    return spans ? step.mid(span) : step.left(span);
}

// The quoted words of a text, in order.
QStringList quoted(const QString &text)
{
    static const QRegularExpression inQuotes(QStringLiteral("\"([^\"]+)\""));
    QStringList words;
    for (const QRegularExpressionMatch &m : inQuotes.globalMatch(text))
        words << m.captured(1);
    return words;
}

QStringList captionsOf(const Window &window)
{
    QStringList captions;
    for (const QPushButton *b : window.findChildren<QPushButton *>())
        captions << b->text();
    return captions;
}

// What the user met after pressing the editor's timeline button.
struct SheetSeen {
    QString title;             // empty: no sheet showed
    QStringList captions;      // its buttons
    bool editorShown = false;  // the editor was still there under it
};

// Presses draw and answers the sheet it shows with its button "set".
SheetSeen pressDrawButton(Window &editor, QPushButton *draw)
{
    SheetSeen seen;
    Window::setModalHook([&](Window *modal) {
        auto *sheet = dynamic_cast<WSetEndPointsNew *>(modal);
        if (!sheet)
            return;
        seen.title = sheet->Title();
        seen.captions = captionsOf(*sheet);
        seen.editorShown = editor.Visible();
        for (QPushButton *b : sheet->findChildren<QPushButton *>()) {
            if (b->text() == QLatin1String("set"))
                b->click();
        }
    });
    draw->click();
    Window::setModalHook(nullptr);
    return seen;
}

void expectStepsMatch(Window &editor, bool spans, QPushButton *draw)
{
    const QStringList editorCaptions = captionsOf(editor);
    const SheetSeen seen = pressDrawButton(editor, draw);
    EXPECT_EQ(seen.title, QStringLiteral("Window Settings"));
    EXPECT_TRUE(seen.editorShown) << "the editor closed before the sheet was answered";
    EXPECT_FALSE(editor.Visible()) << "\"set\" closes the editor";
    EXPECT_TRUE(RecordsModule::w_timeline[0]->Visible()) << "\"set\" draws the timeline";

    const QStringList named = quoted(readmeStep(spans));
    for (const QString &caption : named) {
        EXPECT_TRUE(editorCaptions.contains(caption) || seen.captions.contains(caption) || caption == seen.title)
            << "no button or sheet \"" << caption.toStdString() << "\"";
    }
    const qsizetype record = named.indexOf(QStringLiteral("record"));
    const qsizetype drawn = named.indexOf(draw->text());
    const qsizetype set = named.indexOf(QStringLiteral("set"));
    EXPECT_GE(record, 0) << "the steps never record: " << named.join(", ").toStdString();
    EXPECT_GT(drawn, record) << named.join(", ").toStdString();
    EXPECT_GT(set, drawn) << "the steps never answer the sheet: " << named.join(", ").toStdString();
}

class ReadmeEventSteps : public EventEditorFixture {};
class ReadmeSpanSteps : public SpanEditorFixture {};

} // namespace

TEST_F(ReadmeEventSteps, RecordEachEventThenDrawTheTimeline)
{
    addEvent(QStringLiteral("2000,01,01,00,00,00"), QStringLiteral("a"));
    addEvent(QStringLiteral("2001,01,01,00,00,00"), QStringLiteral("b"));
    editor->Show();
    ASSERT_EQ(editor->done()->text(), QStringLiteral("Done (make TimeLine)"));
    expectStepsMatch(*editor, false, editor->done());
}

TEST_F(ReadmeSpanSteps, RecordEachSpanThenDrawTheTimeline)
{
    addSpans(2);
    editor->Show();
    ASSERT_EQ(editor->sdone()->text(), QStringLiteral("make timeline"));
    expectStepsMatch(*editor, true, editor->sdone());
}

namespace {

// The README's menu references of the form "Menu > Item (Ctrl+K)".
struct MenuReference {
    QString menu, item, key;
};

QList<MenuReference> menuReferences(const QString &step)
{
    static const QRegularExpression reference(QStringLiteral("(\\w+) > (\\w[\\w ]*?) \\(Ctrl\\+(\\w)\\)"));
    QList<MenuReference> found;
    for (const QRegularExpressionMatch &m : reference.globalMatch(step))
        found.append({m.captured(1), m.captured(2), m.captured(3)});
    return found;
}

// Whether one of the bar's menus of that caption holds the item with that
// key (the menus write Ctrl as Cmd).
bool barHas(const MenuReference &r)
{
    const MenuBar &bar = *App::MenuBar();
    for (int i = 0; i < bar.Count(); ++i) {
        const MenuItem &menu = *bar.Item(i);
        if (menu.Text() != r.menu)
            continue;
        for (int k = 0; k < menu.Count(); ++k) {
            const MenuItem &item = *menu.Item(k);
            if (item.Text() == r.item && item.KeyboardShortcut().compare(QStringLiteral("Cmd+") + r.key, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

// A press at from, a drag to to and the release, along the window system's
// path into the line canvas.
void dragOnLine(NewTimelineW &w, int from, int to, Qt::KeyboardModifiers modifiers = {})
{
    const int y = w.eventplacement + 5; // inside the axis
    QTest::mousePress(w.CLine, Qt::LeftButton, modifiers, QPoint(from, y));
    QTest::mouseMove(w.CLine, QPoint((from + to) / 2, y));
    QTest::mouseMove(w.CLine, QPoint(to, y));
    QTest::mouseRelease(w.CLine, Qt::LeftButton, modifiers, QPoint(to, y));
    QCoreApplication::processEvents();
}

class ReadmeTimelineStep : public EventEditorFixture {};

} // namespace

TEST_F(ReadmeTimelineStep, AxisPressReadsADateTheTapeMeasuresAndCtrlDragZooms)
{
    const QString step = readmeStep(1);
    const QList<MenuReference> references = menuReferences(step);
    ASSERT_FALSE(references.isEmpty()) << step.toStdString();
    for (const MenuReference &r : references)
        EXPECT_TRUE(barHas(r)) << "no menu item " << r.menu.toStdString() << " > " << r.item.toStdString() << " (Ctrl+"
                               << r.key.toStdString() << ")";

    App::Event_OpenDocument(TestSupport::dataPath(QStringLiteral("centuries.zorv")));
    NewTimelineW &w = *RecordsModule::w_timeline[0];
    ASSERT_TRUE(w.Visible());
    const QString title = w.Title(), start = w.W_tlstart, end = w.W_tlend;

    // A plain drag along the axis: the date under the press, no tape, the
    // range kept.
    dragOnLine(w, 300, 100);
    const QString readAt300 = w.Stlineplot->text();
    dragOnLine(w, 100, 300);
    EXPECT_FALSE(w.Stlineplot->text().isEmpty());
    EXPECT_NE(w.Stlineplot->text(), readAt300) << "the date under the press, not under the release";
    EXPECT_TRUE(w.EditField2->isHidden()) << "a plain drag measures nothing";
    EXPECT_EQ(w.W_tlstart, start);
    EXPECT_EQ(w.W_tlend, end);

    // Press on a name: its record in the panel.
    QTest::mouseClick(w.CLine, Qt::LeftButton, {}, QPoint(w.a1eventpoints[3] + w.Lineleft, w.eventplacement - 10 + w.eHeight));
    EXPECT_FALSE(w.EditField1->isHidden());
    EXPECT_EQ(w.mytype, QStringLiteral("E"));

    // The tape's key, then a drag: its length in the axis unit, the range kept.
    QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(w.taping) << "Ctrl+M arms the tape";
    dragOnLine(w, 100, 300);
    EXPECT_FALSE(w.EditField2->isHidden());
    const QString unit = at(ParametersModule::secondsperconstantstr, w.z1lineEndPointsAtNearest);
    EXPECT_TRUE(w.EditField2->text().endsWith(QStringLiteral("  ") + unit)) << w.EditField2->text().toStdString();
    EXPECT_FALSE(w.EditField2->text().startsWith(QStringLiteral("0."))) << "a 200-pixel tape has a length";
    EXPECT_EQ(w.W_tlstart, start);
    EXPECT_EQ(w.Title(), title);

    // Ctrl with a drag to the right: the window over what the drag covered.
    dragOnLine(w, 100, 300, Qt::ControlModifier);
    EXPECT_EQ(w.Title(), QStringLiteral("sub: ") + title);
    EXPECT_GT(ParametersModule::GetSeconds(w.W_tlstart), ParametersModule::GetSeconds(start));
    EXPECT_LT(ParametersModule::GetSeconds(w.W_tlend), ParametersModule::GetSeconds(end));
}
