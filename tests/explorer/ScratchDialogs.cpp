/*
 * Wraps another dialogs backend and passes each call on to it, adding a check where files or
 * folders are involved. fenced() sets the starting folder before a file dialog opens and checked()
 * judges the path that comes back, both by way of inside(). Printing is checked before and after
 * its dialog, because the output file is kept in the printer object and not returned.
 */
#include "ScratchDialogs.h"

#include "platform/PrinterSetup.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

// The scratch folder must exist by now: the canonical path of a missing one is empty, and inside()
// then refuses every path.
ScratchDialogs::ScratchDialogs(std::unique_ptr<DialogsBackend> inner, const QString &scratch)
    : m_inner(std::move(inner)), m_scratch(QFileInfo(scratch).canonicalFilePath())
{
}

// The nearest existing folder above a path decides where it really lies
// (a link inside the scratch folder may lead out of it).
bool ScratchDialogs::inside(const QString &path) const
{
    if (path.isEmpty() || m_scratch.isEmpty())
        return false;
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    // With scratch /tmp/s and a path /tmp/s/new/a.txt where new is missing, existing shrinks to
    // /tmp/s/new and then /tmp/s, while rest grows to /new/a.txt.
    while (!QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        // Only the root is left above, as for a missing /a.txt, and the path is refused.
        if (slash <= 0)
            return false;
        rest = existing.mid(slash) + rest;
        existing = existing.left(slash);
    }
    if (rest.contains(QStringLiteral("/../")) || rest.endsWith(QStringLiteral("/..")))
        return false;
    const QString real = QFileInfo(existing).canonicalFilePath();
    // The added slash keeps a neighbour such as /tmp/s2 from passing as part of /tmp/s.
    return real == m_scratch || real.startsWith(m_scratch + QLatin1Char('/'));
}

FileDialog ScratchDialogs::fenced(const FileDialog &d) const
{
    FileDialog inScratch = d;
    if (!inside(d.InitialDirectory))
        inScratch.InitialDirectory = m_scratch;
    return inScratch;
}

QString ScratchDialogs::checked(const QString &title, const QString &path) const
{
    // An empty path is a cancelled dialog: it goes back as it is and the listener is not told.
    if (path.isEmpty())
        return path;
    const bool refused = !inside(path);
    if (m_answered)
        m_answered(title, path, refused);
    // The caller gets the same empty string as for a cancel, while the listener has already been
    // given the real path.
    return refused ? QString() : path;
}

void ScratchDialogs::messageBox(const QString &text, const QString &explanation, QWidget *parent)
{
    m_inner->messageBox(text, explanation, parent);
}

bool ScratchDialogs::yesNo(const QString &text, QWidget *parent)
{
    return m_inner->yesNo(text, parent);
}

bool ScratchDialogs::okCancel(const QString &text, QWidget *parent)
{
    return m_inner->okCancel(text, parent);
}

MessageDialogButton ScratchDialogs::messageDialog(const MessageDialog &d, QWidget *parent)
{
    return m_inner->messageDialog(d, parent);
}

QString ScratchDialogs::openFile(const FileDialog &d, QWidget *parent)
{
    return checked(d.Title, m_inner->openFile(fenced(d), parent));
}

QString ScratchDialogs::saveFile(const FileDialog &d, QWidget *parent)
{
    return checked(d.Title, m_inner->saveFile(fenced(d), parent));
}

QString ScratchDialogs::selectFolder(const QString &prompt, const QString &initialFolder, QWidget *parent)
{
    // An empty starting folder counts as outside too, so the dialog then opens in the scratch
    // folder.
    return checked(prompt, m_inner->selectFolder(prompt, inside(initialFolder) ? initialFolder : m_scratch, parent));
}

std::optional<Color> ScratchDialogs::selectColor(const Color &start, const QString &prompt, QWidget *parent)
{
    return m_inner->selectColor(start, prompt, parent);
}

bool ScratchDialogs::pageSetup(PrinterSetup &setup, QWidget *parent)
{
    return m_inner->pageSetup(setup, parent);
}

// Without a printer the pages go into a file: that file must be a scratch
// one, whatever a stored setup or the dialog named.
bool ScratchDialogs::printDialog(PrinterSetup &setup, QWidget *parent)
{
    QPrinter &printer = setup.printer();
    // Done before the dialog opens, so that a name from a stored setup is already replaced when it
    // is shown.
    if (!printer.outputFileName().isEmpty() && !inside(printer.outputFileName()))
        printer.setOutputFileName(m_scratch + QStringLiteral("/print.pdf"));
    if (!m_inner->printDialog(setup, parent))
        return false;
    const QString file = printer.outputFileName();
    // PDF output without a file name gets a fixed one in the scratch folder, so each such print
    // names the same file.
    if (file.isEmpty() && printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setOutputFileName(m_scratch + QStringLiteral("/print.pdf"));
        return true;
    }
    // An empty name with another output format means no file was named, so there is no path to
    // check.
    if (file.isEmpty() || inside(file))
        return true;
    if (m_answered)
        m_answered(QStringLiteral("print"), file, true);
    return false;
}
