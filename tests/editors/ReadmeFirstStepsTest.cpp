// The README's first steps against the editors they describe: every button
// they name is there under that caption, and each record is stored with
// "record" before the editor's timeline button, which shows the "Window
// Settings" sheet; the timeline is drawn and the editor closes with the
// sheet's "set" (a record typed but not recorded is not kept).

#include "EventEditorFixture.h"
#include "SpanEditorFixture.h"
#include "timeline/NewTimelineW.h"
#include "timeline/WSetEndPointsNew.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Step 2 of the README's first steps, the part on events (before "A first
// span") or the part on spans.
QString readmeStep(bool spans)
{
    QFile readme(QStringLiteral(ZORV_TEST_DATA_DIR "/../../README.md"));
    if (!readme.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << readme.fileName().toStdString();
        return {};
    }
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype steps = text.indexOf(QStringLiteral("## First steps"));
    const qsizetype from = text.indexOf(QStringLiteral("\n2. "), steps);
    const qsizetype to = text.indexOf(QStringLiteral("\n3. "), from);
    const QString step = text.mid(from, to - from).simplified();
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
