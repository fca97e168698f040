// The README's first steps against the editors they describe: every button
// they name is there under that caption, and each record is stored with
// "record" before the editor is left by its timeline button, which only
// draws (a record typed but not recorded is not kept).

#include "EventEditorFixture.h"
#include "SpanEditorFixture.h"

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

void expectStepsMatch(Window &editor, bool spans, const QString &drawButton)
{
    QStringList captions;
    for (const QPushButton *b : editor.findChildren<QPushButton *>())
        captions << b->text();
    const QStringList named = quoted(readmeStep(spans));
    for (const QString &caption : named)
        EXPECT_TRUE(captions.contains(caption)) << "no button \"" << caption.toStdString() << "\"";
    const qsizetype record = named.indexOf(QStringLiteral("record"));
    const qsizetype draw = named.indexOf(drawButton);
    EXPECT_GE(record, 0) << "the steps never record: " << named.join(", ").toStdString();
    EXPECT_GT(draw, record) << named.join(", ").toStdString();
}

class ReadmeEventSteps : public EventEditorFixture {};
class ReadmeSpanSteps : public SpanEditorFixture {};

} // namespace

TEST_F(ReadmeEventSteps, RecordEachEventThenDrawTheTimeline)
{
    expectStepsMatch(*editor, false, QStringLiteral("Done (make TimeLine)"));
}

TEST_F(ReadmeSpanSteps, RecordEachSpanThenDrawTheTimeline)
{
    expectStepsMatch(*editor, true, QStringLiteral("make timeline"));
}
