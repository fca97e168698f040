/*
 * Sends clicks and keys through xdotool, then searches the application's own widgets for the
 * marker. A typing call stores the aimed field, its description and the marker before xdotool
 * runs; arrived() can then be polled while the event loop delivers the keys, and take() ends the
 * wait and classes the result. One marker is tracked at a time, so a new one replaces whatever was
 * pending.
 */
#include "ExplorerTyping.h"

#include "DevicePixels.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTextEdit>
#include <QWidget>

namespace {

// Runs xdotool and waits for it: what it sends waits in the X server's
// queue until the event loop reads it, after the step.
void xdotool(const QStringList &args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
}

QString textOf(const QWidget *w)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(w))
        return line->text();
    if (const auto *area = qobject_cast<const QTextEdit *>(w))
        return area->toPlainText();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w))
        return plain->toPlainText();
    return QString();
}

QString describe(const QWidget *w)
{
    QString d = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        d += QLatin1Char('#') + w->objectName();
    // A spin box's or combo box's own line edit stands for its box.
    if (const QWidget *box = w->parentWidget(); box && qobject_cast<const QLineEdit *>(w)
                                                && (qobject_cast<const QAbstractSpinBox *>(box) || box->inherits("QComboBox")))
        d += QStringLiteral(" of ") + QString::fromLatin1(box->metaObject()->className());
    return d + QStringLiteral(" in \"") + w->window()->windowTitle() + QLatin1Char('"');
}

// The visible text fields that show the marker.
std::vector<QWidget *> showing(const QString &marker)
{
    std::vector<QWidget *> found;
    for (QWidget *w : QApplication::allWidgets()) {
        // The marker may stand anywhere in the text, so a field that already had content counts as
        // well.
        if (ExplorerTyping::isTextField(w) && w->isVisible() && textOf(w).contains(marker))
            found.push_back(w);
    }
    return found;
}

} // namespace

bool ExplorerTyping::available()
{
    // Worked out once, at the first call, and kept: that call must come after the application
    // object exists, since the platform name is not known before.
    static const bool there = QGuiApplication::platformName() == QLatin1String("xcb")
                              && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    return there;
}

bool ExplorerTyping::isTextField(const QWidget *w)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(w))
        return !line->isReadOnly();
    if (const auto *area = qobject_cast<const QTextEdit *>(w))
        return !area->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w))
        return !plain->isReadOnly();
    return false;
}

bool ExplorerTyping::wantsDigits(const QWidget *w)
{
    const auto *line = qobject_cast<const QLineEdit *>(w);
    return line && (line->validator() || !line->inputMask().isEmpty() || qobject_cast<QAbstractSpinBox *>(line->parentWidget()));
}

void ExplorerTyping::clickAndType(QPoint global, QWidget *field, const QString &marker)
{
    const QScreen *screen = QGuiApplication::screenAt(global);
    // A point outside every screen has no screen of its own; the primary one's scale is used then.
    const QPoint at = DevicePixels::fromLogical(global, screen ? screen : QGuiApplication::primaryScreen());
    // No --sync: it waits for a move, and the pointer may stand there
    // already; the X server takes one client's requests in order anyway.
    QStringList args{QStringLiteral("mousemove"), QString::number(at.x()),
                     QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")};
    // Without a marker this is a click only: field is not touched and may be null, and an earlier
    // pending marker stays as it was.
    if (!marker.isEmpty()) {
        m_aimed = field;
        // Described now, because the field may be deleted before the result is reported.
        m_aimedText = describe(field);
        m_marker = marker;
        // Chained to the click in one xdotool call, so the keys follow it directly; "--" ends the
        // options, so a marker starting with a dash would still be typed as text.
        args << QStringLiteral("type") << QStringLiteral("--delay") << QStringLiteral("20") << QStringLiteral("--") << marker;
    }
    xdotool(args);
}

void ExplorerTyping::typeAtOnce(QWidget *field, const QString &marker)
{
    m_aimed = field;
    m_aimedText = describe(field);
    m_marker = marker;
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("--"), marker});
}

bool ExplorerTyping::arrived() const
{
    // Meaningful only while pending(), since any text contains an empty marker.
    return !showing(m_marker).empty();
}

ExplorerTyping::Landed ExplorerTyping::take(QString *where)
{
    const std::vector<QWidget *> found = showing(m_marker);
    // The search has to come before this, as it needs the marker; from here on pending() is false.
    m_marker.clear();
    where->clear();
    // The guarded pointer turns null when the widget is deleted, which tells a field that went
    // from one that merely shows nothing.
    const bool aimedGone = !m_aimed;
    // The aimed field wins: if the marker shows both there and in another field, the result is
    // Aimed.
    for (QWidget *w : found) {
        if (w == m_aimed)
            return Landed::Aimed;
    }
    if (!found.empty()) {
        *where = describe(found.front());
        return Landed::Elsewhere;
    }
    return aimedGone ? Landed::Gone : Landed::Nowhere;
}
