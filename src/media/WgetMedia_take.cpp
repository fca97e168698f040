// Taking a medium by drop and by paste: the item is classified into a kind,
// held with its name and location, and shown; nothing is stored here.

#include "media/WgetMedia.h"

#include "platform/TextChars.h"

#include "media/MediaControls.h"
#include "media/MediaRefs.h"
#include "model/RecordsModule.h"
#include "platform/Beep.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/FolderItem.h"

#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {

using TextChars::CR;

} // namespace

// Looks at the first dropped URL only. Every path ends in hold() or holdNothing(), which bring the
// labels, the record button and the working message into line with the result.
void WgetMedia::Event_DropObject(const QMimeData *data, int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    // Drops the previous kind at once, so a drop that turns out unusable cannot leave the earlier
    // medium's kind in place.
    theMediaType = QStringLiteral("nil");
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    const QString text = data && data->hasText() ? data->text() : QString();
    // The empty test comes first because first() needs a nonempty list. Text alone, with no URL,
    // is not taken as a medium here.
    if (urls.isEmpty() || (!urls.first().isLocalFile() && !MediaRefs::isWebAddress(urls.first().toString()))) {
        holdNothing(fnameMedia);
        return;
    }
    const QUrl first = urls.first();
    if (!first.isLocalFile()) {
        const QString address = first.toString();
        hold(QStringLiteral("w"), MediaRefs::fittedName(thekey, QStringLiteral("w"), MediaRefs::webName(address)),
             address);
        return;
    }

    // Stays up while the file is classified; each branch below hides it or replaces it with the
    // duplicate warning.
    showWorkingMessage(QStringLiteral("Working..."));
    const FolderItem file(first.toLocalFile());
    fpathMedia = file.AbsolutePath();
    // Set before the kind is known, so that a refused file's name still appears beside "No media
    // held."
    fnameMedia = file.Name();
    const QString kind = MediaRefs::kindOfType(file.Type());
    if (kind == QLatin1String("w")) {
        // A saved web location: named after its own name, located by the address it carries.
        hold(kind, MediaRefs::fittedName(thekey, kind, MediaRefs::webName(fnameMedia)), text);
    } else if (!kind.isEmpty()) {
        // A TAB would split the entry, and the file-info key must fit one document line.
        if (fnameMedia.contains(QLatin1Char('\t')))
            holdNothing(fnameMedia, QStringLiteral("A file name holding a TAB cannot be recorded: rename the file first."));
        else if (!MediaRefs::keyFits(thekey, kind, fnameMedia))
            holdNothing(fnameMedia, QStringLiteral("This file name is too long to be recorded: rename the file first."));
        else
            hold(kind, fnameMedia, fpathMedia);
    } else if (MediaRefs::isWebAddress(text)) {
        // The file's own type gave no kind, but the drag also carried a web address as text, so
        // that address is held and replaces the file's path.
        hold(QStringLiteral("w"), MediaRefs::fittedName(thekey, QStringLiteral("w"), MediaRefs::webName(text)), text);
    } else {
        holdNothing(fnameMedia);
    }
}

// Only web addresses can be pasted. A refused text leaves whatever was held before untouched,
// unlike a refused drop, which empties the hold.
bool WgetMedia::_EditPaste_Action()
{
    const Clipboard clip;
    if (!clip.HasText())
        return false;
    const QString t = clip.Text();
    if (!MediaRefs::isWebAddress(t)) {
        Dialogs::MsgBox(
            QStringLiteral("Not a complete web site address ( make sure you have all the text including http:// )."));
    } else {
        hold(QStringLiteral("w"), MediaRefs::fittedName(thekey, QStringLiteral("w"), MediaRefs::webName(t)), t);
    }
    // Sounds after a refusal as well as after a successful paste; only a clipboard without text
    // returns silently.
    Beep();
    return false;
}

// The common end of every accepted drop or paste. A dropped file passes fnameMedia and fpathMedia
// themselves by reference, so clearing those members before the assignments would wipe the
// arguments too. The members are set first because the full check and the duplicate check below
// depend on the new medium.
void WgetMedia::hold(const QString &kind, const QString &name, const QString &path)
{
    theMediaType = kind;
    fnameMedia = name;
    fpathMedia = path;
    iSiTaDrag = true;
    MediaControls::setLabelText(m_STstatus, MediaRefs::heldText(kind));
    // A full kind stays held but cannot be recorded: its count has two digits.
    m_PushButton1[0]->setEnabled(!heldKindIsFull());
    MediaControls::setLabelText(m_STmedianame, fnameMedia);
    // repaint() draws at once instead of waiting for the event loop, so the new state is visible
    // even if the caller goes on working.
    for (QWidget *w : std::initializer_list<QWidget *>{m_STmedianame, m_STstatus, m_PushButton1[0]})
        w->repaint();
    // recordInDocument stores the path under this same key, so a key already present would have
    // its path overwritten. The warning does not disable the record button; the user may still go
    // ahead.
    if (RecordsModule::getfileinfodic.HasKey(MediaRefs::fileInfoKey(thekey, theMediaType, fnameMedia)))
        showDuplicateWarning();
    else
        hideWorking();
}

// Counterpart of hold() for an unusable item. fpathMedia is left as it was, so the path means
// something only while a kind other than "nil" is held.
void WgetMedia::holdNothing(const QString &name, const QString &refusal)
{
    theMediaType = QStringLiteral("nil");
    fnameMedia = name;
    iSiTaDrag = false;
    MediaControls::setLabelText(m_STstatus, QStringLiteral("No media held."));
    m_PushButton1[0]->setEnabled(false);
    MediaControls::setLabelText(m_STmedianame, fnameMedia);
    for (QWidget *w : std::initializer_list<QWidget *>{m_STmedianame, m_STstatus, m_PushButton1[0]})
        w->repaint();
    hideWorking();
    // Shown last, so the window behind the message already says that nothing is held. An empty
    // refusal means the item is dropped without a message.
    if (!refusal.isEmpty())
        Dialogs::MsgBox(refusal, this);
}

// Shares one label with showDuplicateWarning, so each of the two sets colour, font and text in
// full and does not rely on what the other left.
void WgetMedia::showWorkingMessage(const QString &text)
{
    MediaControls::setLabelColor(m_STworking, QColor(20, 255, 20));
    MediaControls::setLabelFont(m_STworking, 18, true);
    MediaControls::setLabelText(m_STworking, text);
    m_STworking->setEnabled(true);
    m_STworking->setVisible(true);
    m_STworking->repaint();
}

void WgetMedia::showDuplicateWarning()
{
    MediaControls::setLabelColor(m_STworking, QColor(255, 20, 20));
    // Four lines must fit between the drop hint and the buttons.
    MediaControls::setLabelFont(m_STworking, 7, false);
    // The noun follows theMediaType, so hold() must have set the kind before this is called.
    MediaControls::setLabelText(
        m_STworking, QStringList{QStringLiteral("This ") + MediaRefs::warningNoun(theMediaType)
                                     + QStringLiteral(" name is already used by this record."),
                                 QStringLiteral("Recording this reference will erase the first reference."),
                                 QStringLiteral("To avoid the replacement..."),
                                 QStringLiteral("rename this media file before recording it.")}
                         .join(CR));
    m_STworking->setEnabled(true);
    m_STworking->setVisible(true);
    m_STworking->repaint();
}

void WgetMedia::hideWorking()
{
    // The text stays in the hidden label; both methods that show it write their own text first.
    m_STworking->setEnabled(false);
    m_STworking->setVisible(false);
    m_STworking->repaint();
}
