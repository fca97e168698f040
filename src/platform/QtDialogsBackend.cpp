#include "platform/QtDialogsBackend.h"

#include "platform/FileDialogColumns.h"
#include "platform/MessageFilter.h"
#include "platform/PrinterSetup.h"
#include "platform/SaveFileDialog.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

#include <QColorDialog>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// A dialog is a child of the widget it is shown over, and that widget's
// window may be closed by another window while the dialog's loop runs. The
// dialog is only watched here, never owned alongside its parent: deleted
// afterwards when it still exists, read only while it does.
template <class D> class Watched {
public:
    explicit Watched(std::unique_ptr<D> dialog) : m_dialog(dialog.release()) {}
    explicit Watched(D *dialog) : m_dialog(dialog) {}
    ~Watched() { delete m_dialog.data(); }
    Watched(const Watched &) = delete;
    Watched &operator=(const Watched &) = delete;
    // Runs the dialog's loop; true when it was accepted and still exists.
    bool accepted() { return m_dialog->exec() == QDialog::Accepted && m_dialog; }
    // The dialog, or null once something else deleted it.
    D *get() const { return m_dialog.data(); }
    D *operator->() const { return m_dialog.data(); }

private:
    QPointer<D> m_dialog;
};

// A dialog over a window is a sheet: it blocks that window only.
void setModality(QWidget &dialog, QWidget *parent)
{
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
}

// Qt's page setup on Unix serves a PDF printer (the only kind a machine
// without printers has) as fully as a native one, yet while it is made it
// prints that it cannot. That one line is kept from the terminal; every
// other message passes on to the handler in force.
bool isNonNativeNotice(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg && message.startsWith(QLatin1String("QPageSetupDialog: Cannot be used on non-native"));
}

QPageSetupDialog *makePageSetupDialog(QPrinter *printer, QWidget *parent)
{
    const MessageFilter quiet(&isNonNativeNotice);
    return new QPageSetupDialog(printer, parent);
}

// Which standard button closed a box run to its end; NoButton when none
// did or the box is gone.
QMessageBox::StandardButton answered(QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton byDefault, QMessageBox::StandardButton onEscape,
                                     QWidget *parent)
{
    const Watched<QMessageBox> box(QtDialogsBackend::buildPlainBox(text, icon, buttons, parent));
    box->setDefaultButton(byDefault);
    box->setEscapeButton(onEscape);
    box->exec();
    return box.get() ? box->standardButton(box->clickedButton()) : QMessageBox::NoButton;
}

QString titleOr(const QString &title)
{
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

QMessageBox::Icon qtIcon(MessageDialog::Icon icon)
{
    switch (icon) {
    case MessageDialog::Note:
        return QMessageBox::Information;
    case MessageDialog::Caution:
        return QMessageBox::Warning;
    case MessageDialog::Stop:
        return QMessageBox::Critical;
    case MessageDialog::Question:
        return QMessageBox::Question;
    case MessageDialog::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Message boxes guess rich text from a leading tag by themselves; a record
// name such as "<b>Rome</b>" must be shown as typed, never as markup.
void makePlainText(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

// A prompt longer than the dialog's own labels would squeeze the name field,
// the folder and the type beside it: it gets a line of its own above them.
void showPrompt(QFileDialog &dialog, const QString &prompt)
{
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    const QFontMetrics metrics(dialog.font());
    if (!grid || metrics.horizontalAdvance(prompt) <= 3 * metrics.horizontalAdvance(QStringLiteral("Files of type:")) / 2) {
        dialog.setLabelText(QFileDialog::FileName, prompt);
        return;
    }
    struct Placed {
        QLayoutItem *item;
        int row, column, rows, columns;
    };
    std::vector<Placed> items;
    while (grid->count() > 0) {
        Placed p{nullptr, 0, 0, 0, 0};
        grid->getItemPosition(grid->count() - 1, &p.row, &p.column, &p.rows, &p.columns);
        p.item = grid->takeAt(grid->count() - 1);
        items.push_back(p);
    }
    const int columns = std::max(grid->columnCount(), 1);
    auto *line = new QLabel(prompt, &dialog);
    line->setObjectName(QStringLiteral("zorvPrompt"));
    line->setWordWrap(true);
    grid->addWidget(line, 0, 0, 1, columns);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        grid->addItem(it->item, it->row + 1, it->column, it->rows, it->columns);
}

// The folder the dialog opens on: the nearest one that exists, so the
// "Look in" line names a folder rather than staying blank.
QString existingFolder(const QString &wanted)
{
    if (wanted.isEmpty())
        return wanted;
    QDir dir(wanted);
    while (!dir.exists() && dir.cdUp()) {
    }
    return dir.exists() ? dir.absolutePath() : QDir::homePath();
}

} // namespace

QString QtDialogsBackend::displayText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

std::unique_ptr<QMessageBox> QtDialogsBackend::buildPlainBox(const QString &text, QMessageBox::Icon icon,
                                                             QMessageBox::StandardButtons buttons,
                                                             QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(icon, titleOr(QString()), displayText(text), buttons, parent);
    makePlainText(*box);
    setModality(*box, parent);
    return box;
}

void QtDialogsBackend::messageBox(const QString &text, const QString &explanation, QWidget *parent)
{
    const Watched<QMessageBox> box(buildPlainBox(text, QMessageBox::Information, QMessageBox::Ok, parent));
    box->setInformativeText(displayText(explanation));
    box->exec();
}

bool QtDialogsBackend::yesNo(const QString &text, QWidget *parent)
{
    return answered(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                    QMessageBox::No, parent)
        == QMessageBox::Yes;
}

bool QtDialogsBackend::okCancel(const QString &text, QWidget *parent)
{
    return answered(QMessageBox::NoIcon, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
                    QMessageBox::Cancel, parent)
        == QMessageBox::Ok;
}

// Each button's role says which of the dialog's buttons it is, so the
// answer is found from the role whatever order the platform lays them in.
std::unique_ptr<QMessageBox> QtDialogsBackend::buildMessageBox(const MessageDialog &d, QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(qtIcon(d.icon));
    box->setWindowTitle(titleOr(d.Title));
    box->setText(displayText(d.Message));
    box->setInformativeText(displayText(d.Explanation));
    makePlainText(*box);
    setModality(*box, parent);
    if (d.ActionButton.Visible)
        box->setDefaultButton(box->addButton(d.ActionButton.Caption, QMessageBox::AcceptRole));
    if (d.AlternateActionButton.Visible)
        box->addButton(d.AlternateActionButton.Caption, QMessageBox::DestructiveRole);
    if (d.CancelButton.Visible)
        box->setEscapeButton(box->addButton(d.CancelButton.Caption, QMessageBox::RejectRole));
    // Without any button the box could not be closed.
    if (box->buttons().isEmpty())
        box->setDefaultButton(box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    return box;
}

MessageDialogButton QtDialogsBackend::pressedButton(const QMessageBox &box)
{
    QAbstractButton *clicked = box.clickedButton();
    const QMessageBox::ButtonRole role = clicked ? box.buttonRole(clicked) : QMessageBox::RejectRole;
    switch (role) {
    case QMessageBox::DestructiveRole:
        return MessageDialogButton::Alternate;
    case QMessageBox::RejectRole:
        return MessageDialogButton::Cancel;
    default:
        return MessageDialogButton::Action;
    }
}

MessageDialogButton QtDialogsBackend::messageDialog(const MessageDialog &d, QWidget *parent)
{
    const Watched<QMessageBox> box(buildMessageBox(d, parent));
    box->exec();
    if (!box.get())
        return MessageDialogButton::Cancel;
    const MessageDialogButton pressed = pressedButton(*box.get());
    // A box without a cancel button can only be left through one of its own
    // buttons; should the window system close it anyway, that is the default.
    if (pressed == MessageDialogButton::Cancel && !d.CancelButton.Visible)
        return MessageDialogButton::Action;
    return pressed;
}

QString QtDialogsBackend::defaultSuffix(const QStringList &filters)
{
    QString patterns = filters.value(0);
    const qsizetype open = patterns.lastIndexOf(QLatin1Char('('));
    if (open >= 0)
        patterns = patterns.mid(open + 1).section(QLatin1Char(')'), 0, 0);
    const QString first = patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    if (!first.startsWith(QStringLiteral("*.")))
        return QString();
    const QString extension = first.mid(2);
    if (extension.isEmpty() || extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')))
        return QString();
    return extension;
}

std::unique_ptr<QFileDialog> QtDialogsBackend::buildFileDialog(const FileDialog &d, QFileDialog::AcceptMode mode,
                                                               QWidget *parent)
{
    const QString title = titleOr(d.Title), folder = existingFolder(d.InitialDirectory);
    std::unique_ptr<QFileDialog> dialog = mode == QFileDialog::AcceptSave
                                              ? std::make_unique<SaveFileDialog>(parent, title, folder)
                                              : std::make_unique<QFileDialog>(parent, title, folder);
    setModality(*dialog, parent);
    dialog->setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen) {
        dialog->setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setDefaultSuffix(defaultSuffix(d.Filters));
    }
    if (!d.Filters.isEmpty())
        dialog->setNameFilters(d.Filters);
    if (!d.PromptText.isEmpty())
        showPrompt(*dialog, d.PromptText);
    if (!d.ActionButtonCaption.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, d.ActionButtonCaption);
    if (mode == QFileDialog::AcceptSave && !d.SuggestedFileName.isEmpty())
        dialog->selectFile(d.SuggestedFileName);
    FileDialogColumns::fitToCells(*dialog);
    return dialog;
}

QString QtDialogsBackend::chosenPath(std::unique_ptr<QFileDialog> made)
{
    Watched<QFileDialog> dialog(std::move(made));
    if (!dialog.accepted() || dialog->selectedFiles().isEmpty())
        return QString();
    return QFileInfo(dialog->selectedFiles().first()).absoluteFilePath();
}

QString QtDialogsBackend::openFile(const FileDialog &d, QWidget *parent)
{
    return chosenPath(buildFileDialog(d, QFileDialog::AcceptOpen, parent));
}

QString QtDialogsBackend::saveFile(const FileDialog &d, QWidget *parent)
{
    return chosenPath(buildFileDialog(d, QFileDialog::AcceptSave, parent));
}

QString QtDialogsBackend::selectFolder(const QString &prompt, const QString &initialFolder, QWidget *parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, prompt.isEmpty() ? QFileDialog::tr("Select Folder") : prompt,
                                                initialFolder);
    setModality(*dialog, parent);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    return chosenPath(std::move(dialog));
}

// QColorDialog::getColor keeps its dialog on its own stack, where the
// parent's going would delete it a second time: the picker is made here.
std::optional<Color> QtDialogsBackend::selectColor(const Color &start, const QString &prompt, QWidget *parent)
{
    Watched<QColorDialog> dialog(new QColorDialog(start, parent));
    dialog->setWindowTitle(titleOr(prompt));
    if (!dialog.accepted())
        return std::nullopt;
    const QColor chosen = dialog->selectedColor();
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

bool QtDialogsBackend::pageSetup(PrinterSetup &setup, QWidget *parent)
{
    return Watched<QPageSetupDialog>(makePageSetupDialog(&setup.printer(), parent)).accepted();
}

bool QtDialogsBackend::printDialog(PrinterSetup &setup, QWidget *parent)
{
    return Watched<QPrintDialog>(new QPrintDialog(&setup.printer(), parent)).accepted();
}
