/*
 * Stands in for the program's dialogs in tests. Each dialog call describes itself in a ShownDialog
 * and hands it to record, which stores it and may run the whileOpen action; then, except for a
 * plain message box, take is asked for the first queued answer. Recording comes before taking, so
 * an action run while the dialog is open can still queue the answer that dialog uses. The static
 * functions reach the queue, the record and the failure handler through current(), so this state
 * belongs to the installed backend and is not global.
 */
#include "platform/ScriptedDialogs.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

// Line breaks are written out as \r and \n, so that a report stays on one line: A, a line feed and
// B become "A\nB".
QString quoted(const QString &s)
{
    QString shown = s;
    shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString kindName(ShownDialog::Kind kind)
{
    switch (kind) {
    case ShownDialog::Kind::MessageBox:
        return QStringLiteral("message box");
    case ShownDialog::Kind::YesNo:
        return QStringLiteral("yes/no box");
    case ShownDialog::Kind::OkCancel:
        return QStringLiteral("OK/cancel box");
    case ShownDialog::Kind::MessageDialog:
        return QStringLiteral("message dialog");
    case ShownDialog::Kind::OpenFile:
        return QStringLiteral("open dialog");
    case ShownDialog::Kind::SaveFile:
        return QStringLiteral("save dialog");
    case ShownDialog::Kind::SelectFolder:
        return QStringLiteral("select-folder dialog");
    case ShownDialog::Kind::SelectColor:
        return QStringLiteral("colour picker");
    case ShownDialog::Kind::PageSetup:
        return QStringLiteral("page setup dialog");
    case ShownDialog::Kind::Print:
        return QStringLiteral("print dialog");
    }
    return QString();
}

QString buttonName(MessageDialogButton b)
{
    switch (b) {
    case MessageDialogButton::Action:
        return QStringLiteral("action");
    case MessageDialogButton::Alternate:
        return QStringLiteral("alternate");
    case MessageDialogButton::Cancel:
        return QStringLiteral("cancel");
    }
    return QString();
}

bool isVisible(const MessageDialog &d, MessageDialogButton b)
{
    switch (b) {
    case MessageDialogButton::Action:
        return d.ActionButton.Visible;
    case MessageDialogButton::Alternate:
        return d.AlternateActionButton.Visible;
    case MessageDialogButton::Cancel:
        return d.CancelButton.Visible;
    }
    return false;
}

} // namespace

// Parts are joined in a fixed order after the kind, and empty ones are left out: a yes/no box
// asking Save? gives yes/no box; message "Save?"; buttons "Yes", "No".
QString ShownDialog::text() const
{
    QStringList parts{kindName(kind)};
    const auto add = [&parts](const char *label, const QString &value) {
        if (!value.isEmpty())
            parts << QLatin1String(label) + QLatin1Char(' ') + quoted(value);
    };
    add("title", title);
    const bool isFileOrColour = kind == Kind::OpenFile || kind == Kind::SaveFile || kind == Kind::SelectFolder
                                || kind == Kind::SelectColor;
    add(isFileOrColour ? "prompt" : "message", message);
    add("explanation", explanation);
    if (!buttons.isEmpty()) {
        QStringList captions;
        for (const QString &b : buttons)
            captions << quoted(b);
        parts << QStringLiteral("buttons ") + captions.join(QStringLiteral(", "));
    }
    add("suggested name", suggestedName);
    add("folder", folder);
    // An empty list joins to an empty string, which add leaves out; several filters share one pair
    // of quotes, split by ;;.
    add("filters", filters.join(QStringLiteral(";;")));
    if (kind == Kind::SelectColor)
        parts << QStringLiteral("starting colour ") + color.name();
    return parts.join(QStringLiteral("; "));
}

QString ScriptedDialogs::Answer::text() const
{
    switch (kind) {
    case Kind::Button:
        return QStringLiteral("button ") + buttonName(button);
    case Kind::Confirm:
        return yes ? QStringLiteral("yes") : QStringLiteral("no");
    case Kind::Path:
        return QStringLiteral("path ") + quoted(path);
    case Kind::Color:
        return QStringLiteral("colour ") + color.name();
    case Kind::Cancel:
        return QStringLiteral("cancel");
    }
    return QString();
}

// ---- the static face the tests use

ScriptedDialogs &ScriptedDialogs::current()
{
    // The cast gives null for a backend of another type, which is then replaced; the second cast
    // needs no check, as the backend was set just before it.
    if (auto *scripted = dynamic_cast<ScriptedDialogs *>(&Dialogs::backend()))
        return *scripted;
    Dialogs::setBackend(std::make_unique<ScriptedDialogs>());
    return static_cast<ScriptedDialogs &>(Dialogs::backend());
}

void ScriptedDialogs::answerButton(MessageDialogButton button)
{
    // An answer fills just the field its kind uses; take matches on the kind alone and does not
    // look at the value.
    Answer a(Answer::Kind::Button);
    a.button = button;
    current().queue(a);
}

void ScriptedDialogs::answerYes(bool yes)
{
    Answer a(Answer::Kind::Confirm);
    a.yes = yes;
    current().queue(a);
}

void ScriptedDialogs::answerPath(const QString &absolutePath)
{
    Answer a(Answer::Kind::Path);
    a.path = absolutePath;
    current().queue(a);
}

void ScriptedDialogs::answerColor(const Color &c)
{
    Answer a(Answer::Kind::Color);
    a.color = c;
    current().queue(a);
}

void ScriptedDialogs::answerCancel()
{
    current().queue(Answer(Answer::Kind::Cancel));
}

// There is one slot, not a queue: a second call before the next dialog replaces the first action.
void ScriptedDialogs::whileOpen(std::function<void()> action)
{
    current().m_whileOpen = std::move(action);
}

// Gives the live list, not a copy: later dialogs lengthen it and clear empties it, so copy it to
// compare before and after.
const QList<ShownDialog> &ScriptedDialogs::shown()
{
    return current().m_shown;
}

QString ScriptedDialogs::lastMessage()
{
    const QList<ShownDialog> &all = shown();
    return all.isEmpty() ? QString() : all.last().message;
}

QStringList ScriptedDialogs::messages()
{
    QStringList result;
    for (const ShownDialog &d : shown())
        result << d.message;
    return result;
}

QStringList ScriptedDialogs::pendingAnswers()
{
    QStringList result;
    for (const Answer &a : current().m_answers)
        result << a.text();
    return result;
}

// Drops an action still waiting for a dialog too, but keeps the failure handler, which need not be
// set again afterwards.
void ScriptedDialogs::clear()
{
    current().m_whileOpen = nullptr;
    current().m_answers.clear();
    current().m_shown.clear();
}

// Returning the old handler lets the caller put it back later; with an empty one, reports go to
// qWarning.
ScriptedDialogs::FailureHandler ScriptedDialogs::setFailureHandler(FailureHandler handler)
{
    return std::exchange(current().m_failure, std::move(handler));
}

// ---- the backend

void ScriptedDialogs::queue(Answer a)
{
    m_answers.append(std::move(a));
}

void ScriptedDialogs::record(const ShownDialog &d)
{
    // Stored before the action runs, so the action can read this dialog through shown().
    m_shown.append(d);
    // Emptied before the action is called, so a dialog that the action itself opens does not run
    // it again, and the action may set the next one.
    const std::function<void()> action = std::exchange(m_whileOpen, nullptr);
    if (!action)
        return;
    // What the action leaves for the event loop (a closed window's
    // deletion) is done in this loop, as it would be in a real dialog's.
    QEventLoop loop;
    // With no delay the timer fires once exec is running, so the action starts inside the loop.
    QTimer::singleShot(0, &loop, [&loop, &action] {
        action();
        // Queued rather than called directly, so that events the action has already posted get
        // their turn before the loop ends.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::DialogExec);
}

void ScriptedDialogs::reportUnexpected(const ShownDialog &d, const QString &why)
{
    // The two-argument arg fills both places in one pass, so a %1 or %2 inside a dialog's text is
    // left as it is.
    const QString report = QStringLiteral("Unexpected dialog (%1): %2").arg(why, d.text());
    if (m_failure)
        m_failure(report);
    else
        qWarning().noquote() << report;
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::take(const ShownDialog &d,
                                                             std::initializer_list<Answer::Kind> fitting)
{
    if (m_answers.isEmpty()) {
        reportUnexpected(d, QStringLiteral("no answer queued"));
        return std::nullopt;
    }
    // Only looked at here, since an answer that does not fit must stay first in the queue: with a
    // path waiting when a yes/no box opens, the box is reported and the path is kept for the next
    // dialog.
    const Answer &next = m_answers.first();
    if (std::find(fitting.begin(), fitting.end(), next.kind) == fitting.end()) {
        reportUnexpected(d, QStringLiteral("next answer is ") + next.text());
        return std::nullopt;
    }
    return m_answers.takeFirst();
}

void ScriptedDialogs::messageBox(const QString &text, const QString &explanation, QWidget *parent)
{
    ShownDialog d;
    d.kind = ShownDialog::Kind::MessageBox;
    d.message = text;
    d.explanation = explanation;
    d.buttons = QStringList{QStringLiteral("OK")};
    d.sheet = parent != nullptr;
    record(d);
}

bool ScriptedDialogs::confirm(const ShownDialog &d)
{
    record(d);
    // A queued cancel does not fit here: No and Cancel are both given by answerYes(false). Without
    // a fitting answer the result is false as well.
    const std::optional<Answer> a = take(d, {Answer::Kind::Confirm});
    return a && a->yes;
}

bool ScriptedDialogs::yesNo(const QString &text, QWidget *parent)
{
    ShownDialog d;
    d.kind = ShownDialog::Kind::YesNo;
    d.icon = MessageDialog::Question;
    d.message = text;
    d.buttons = QStringList{QStringLiteral("Yes"), QStringLiteral("No")};
    d.sheet = parent != nullptr;
    return confirm(d);
}

bool ScriptedDialogs::okCancel(const QString &text, QWidget *parent)
{
    ShownDialog d;
    d.kind = ShownDialog::Kind::OkCancel;
    d.message = text;
    d.buttons = QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")};
    d.sheet = parent != nullptr;
    return confirm(d);
}

MessageDialogButton ScriptedDialogs::messageDialog(const MessageDialog &m, QWidget *parent)
{
    ShownDialog d;
    d.kind = ShownDialog::Kind::MessageDialog;
    d.icon = m.icon;
    d.title = m.Title;
    d.message = m.Message;
    d.explanation = m.Explanation;
    for (const MessageDialogButtonSpec *b : {&m.ActionButton, &m.AlternateActionButton, &m.CancelButton})
        if (b->Visible)
            d.buttons << b->Caption;
    d.sheet = parent != nullptr;
    record(d);

    const MessageDialogButton fallback =
        m.CancelButton.Visible ? MessageDialogButton::Cancel : MessageDialogButton::Action;
    const std::optional<Answer> a = take(d, {Answer::Kind::Button, Answer::Kind::Cancel});
    if (!a)
        return fallback;
    const MessageDialogButton pressed = a->kind == Answer::Kind::Cancel ? MessageDialogButton::Cancel : a->button;
    // A cancel answer to a dialog without a cancel button ends up here and gives Action. By now
    // take has removed the answer, so the next dialog does not meet it again.
    if (!isVisible(m, pressed)) {
        reportUnexpected(d, QStringLiteral("answer %1 names a hidden button").arg(a->text()));
        return fallback;
    }
    return pressed;
}

QString ScriptedDialogs::pathAnswer(const ShownDialog &d)
{
    record(d);
    const std::optional<Answer> a = take(d, {Answer::Kind::Path, Answer::Kind::Cancel});
    // A cancel answer carries no path, so cancelling, a missing answer and one that does not fit
    // all give the caller an empty string.
    return a ? a->path : QString();
}

QString ScriptedDialogs::openFile(const FileDialog &f, QWidget *parent)
{
    ShownDialog d;
    d.kind = ShownDialog::Kind::OpenFile;
    d.title = f.Title;
    d.message = f.PromptText;
    if (!f.ActionButtonCaption.isEmpty())
        d.buttons << f.ActionButtonCaption;
    d.folder = f.InitialDirectory;
    d.filters = f.Filters;
    d.sheet = parent != nullptr;
    return pathAnswer(d);
}

QString ScriptedDialogs::saveFile(const FileDialog &f, QWidget *parent)
{
    ShownDialog d;
    d.kind = ShownDialog::Kind::SaveFile;
    d.title = f.Title;
    d.message = f.PromptText;
    if (!f.ActionButtonCaption.isEmpty())
        d.buttons << f.ActionButtonCaption;
    d.suggestedName = f.SuggestedFileName;
    d.folder = f.InitialDirectory;
    d.filters = f.Filters;
    d.sheet = parent != nullptr;
    return pathAnswer(d);
}

QString ScriptedDialogs::selectFolder(const QString &prompt, const QString &initialFolder, QWidget *parent)
{
    ShownDialog d;
    d.kind = ShownDialog::Kind::SelectFolder;
    d.message = prompt;
    d.folder = initialFolder;
    d.sheet = parent != nullptr;
    return pathAnswer(d);
}

std::optional<Color> ScriptedDialogs::selectColor(const Color &start, const QString &prompt, QWidget *parent)
{
    ShownDialog d;
    d.kind = ShownDialog::Kind::SelectColor;
    d.message = prompt;
    d.color = start;
    d.sheet = parent != nullptr;
    record(d);
    const std::optional<Answer> a = take(d, {Answer::Kind::Color, Answer::Kind::Cancel});
    // A cancel answer has a color field too, so the kind must be checked first, or cancelling
    // would look like a choice.
    if (!a || a->kind == Answer::Kind::Cancel)
        return std::nullopt;
    return a->color;
}

// The setup is left untouched, so after a yes the caller goes on with the values it passed in.
bool ScriptedDialogs::pageSetup(PrinterSetup &, QWidget *parent)
{
    ShownDialog d;
    d.kind = ShownDialog::Kind::PageSetup;
    d.sheet = parent != nullptr;
    return confirm(d);
}

bool ScriptedDialogs::printDialog(PrinterSetup &, QWidget *parent)
{
    ShownDialog d;
    d.kind = ShownDialog::Kind::Print;
    d.sheet = parent != nullptr;
    return confirm(d);
}
