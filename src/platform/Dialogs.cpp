#include "platform/Dialogs.h"

#include "platform/DrawerKeys.h"
#include "platform/EventDelivery.h"
#include "platform/PrinterGraphics.h"
#include "platform/PrinterSetup.h"
#include "platform/QtDialogsBackend.h"
#include "platform/QuestionScope.h"
#include "platform/Window.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace {

// The window a question is asked over, on screen as the question begins or
// still opening (a window may ask before it first shows).
class ShownWindow {
public:
    explicit ShownWindow(QWidget *parent)
        : m_parent(parent), m_window(parent ? qobject_cast<Window *>(parent->window()) : nullptr),
          m_wasKeptHidden(m_window && m_window->keptHidden())
    {
    }
    // Hidden since (not closed: a closed window's question ends anyway).
    bool hiddenSince() const { return m_window && !m_wasKeptHidden && m_window->keptHidden(); }
    // A message that only informs, ended because its window was hidden, is
    // not lost: it shows again once the window is shown again.
    void againOnReturn(std::function<void()> message) const
    {
        if (hiddenSince() && m_parent)
            EventDelivery::later(m_parent, std::move(message));
    }

private:
    QPointer<QWidget> m_parent;
    QPointer<Window> m_window;
    bool m_wasKeptHidden;
};

// Every question runs a loop of its own while the other windows stay live:
// one of them may close the window that asked, or replace the document.
// That window then outlives the question (see QuestionScope), and the
// answer reads as cancelled (Cancel, No, false, an empty path, no colour,
// no printer), so the code after it takes its cancel path and never acts
// on a window or a document that is gone. A question that code asks over
// a window that has gone is not shown at all: it reads as cancelled.
//
// No question runs inside an event Qt is still delivering (EventDelivery.h):
// a message that only informs waits for the event loop, anything else is
// refused before its loop starts.
//
// A window hidden while its question is open takes the question out of
// sight with it (Window ends the dialog): the answer reads as cancelled, as
// no step may act in a window the user no longer sees.
template <class Answer, class Ask>
Answer asked(QWidget *parent, const Answer &cancelled, Ask &&ask)
{
    EventDelivery::refuseNestedLoop("A question");
    // Ended, the question hands the keys back to the field the user was in.
    const DrawerKeys::Return keysBack;
    const QuestionScope question(parent);
    if (question.overClosedWindow())
        return cancelled;
    const ShownWindow over(parent);
    Answer answer = ask();
    return question.finished() || over.hiddenSince() ? cancelled : answer;
}

} // namespace

std::unique_ptr<DialogsBackend> &Dialogs::slot()
{
    static std::unique_ptr<DialogsBackend> installed;
    return installed;
}

std::unique_ptr<DialogsBackend> Dialogs::setBackend(std::unique_ptr<DialogsBackend> backend)
{
    std::unique_ptr<DialogsBackend> previous = std::move(slot());
    slot() = std::move(backend);
    return previous;
}

DialogsBackend &Dialogs::backend()
{
    if (!slot())
        slot() = std::make_unique<QtDialogsBackend>();
    return *slot();
}

void Dialogs::MsgBox(const QString &text, QWidget *parent)
{
    MsgBox(text, QString(), parent);
}

void Dialogs::MsgBox(const QString &text, const QString &explanation, QWidget *parent)
{
    if (EventDelivery::inProgress()) {
        EventDelivery::later(parent, [=] { MsgBox(text, explanation, parent); });
        return;
    }
    const ShownWindow over(parent);
    asked(parent, true, [&] {
        backend().messageBox(text, explanation, parent);
        return true;
    });
    over.againOnReturn([=] { MsgBox(text, explanation, parent); });
}

bool Dialogs::YesNo(const QString &text, QWidget *parent, bool unanswered)
{
    return asked(parent, unanswered, [&] { return backend().yesNo(text, parent); });
}

bool Dialogs::OkCancel(const QString &text, QWidget *parent)
{
    return asked(parent, false, [&] { return backend().okCancel(text, parent); });
}

MessageDialogButton Dialogs::ShowMessageDialog(const MessageDialog &d, QWidget *parent)
{
    // With its one button it only informs: the answer is known already.
    const bool informs = !d.AlternateActionButton.Visible && !d.CancelButton.Visible;
    if (informs && EventDelivery::inProgress()) {
        EventDelivery::later(parent, [=] { ShowMessageDialog(d, parent); });
        return MessageDialogButton::Action;
    }
    const ShownWindow over(parent);
    const MessageDialogButton answer =
        asked(parent, MessageDialogButton::Cancel, [&] { return backend().messageDialog(d, parent); });
    if (informs)
        over.againOnReturn([=] { ShowMessageDialog(d, parent); });
    return answer;
}

QString Dialogs::GetOpenFile(const FileDialog &d, QWidget *parent)
{
    return asked(parent, QString(), [&] { return backend().openFile(d, parent); });
}

QString Dialogs::GetSaveFile(const FileDialog &d, QWidget *parent)
{
    return asked(parent, QString(), [&] { return backend().saveFile(d, parent); });
}

QString Dialogs::SelectFolder(const QString &prompt, const QString &initialFolder, QWidget *parent)
{
    return asked(parent, QString(), [&] { return backend().selectFolder(prompt, initialFolder, parent); });
}

bool Dialogs::SelectColor(Color &c, const QString &prompt, QWidget *parent)
{
    const std::optional<Color> chosen =
        asked(parent, std::optional<Color>(), [&] { return backend().selectColor(c, prompt, parent); });
    if (!chosen)
        return false;
    c = *chosen;
    return true;
}

bool Dialogs::PageSetup(PrinterSetup &setup, QWidget *parent)
{
    return asked(parent, false, [&] { return backend().pageSetup(setup, parent); });
}

std::unique_ptr<PrinterGraphics> Dialogs::OpenPrinterDialog(PrinterSetup &setup, QWidget *parent)
{
    if (!asked(parent, false, [&] { return backend().printDialog(setup, parent); }))
        return nullptr;
    std::unique_ptr<PrinterGraphics> g = setup.makeGraphics();
    auto *paged = dynamic_cast<PagedPrinterGraphics *>(g.get());
    if (paged && !paged->isActive())
        return nullptr;
    return g;
}
