#include "platform/QtDialogsBackend.h"

#include "platform/FileDialogColumns.h"
#include "platform/MessageFilter.h"
#include "platform/PrinterSetup.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

#include <QColorDialog>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace {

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

std::unique_ptr<QPageSetupDialog> makePageSetupDialog(QPrinter *printer, QWidget *parent)
{
    const MessageFilter quiet(&isNonNativeNotice);
    return std::make_unique<QPageSetupDialog>(printer, parent);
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
    const auto box = buildPlainBox(text, QMessageBox::Information, QMessageBox::Ok, parent);
    box->setInformativeText(displayText(explanation));
    box->exec();
}

bool QtDialogsBackend::yesNo(const QString &text, QWidget *parent)
{
    auto box = buildPlainBox(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    box->exec();
    return box->clickedButton() == box->button(QMessageBox::Yes);
}

bool QtDialogsBackend::okCancel(const QString &text, QWidget *parent)
{
    auto box = buildPlainBox(text, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Cancel);
    box->exec();
    return box->clickedButton() == box->button(QMessageBox::Ok);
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
    auto box = buildMessageBox(d, parent);
    box->exec();
    const MessageDialogButton pressed = pressedButton(*box);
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
    auto dialog = std::make_unique<QFileDialog>(parent, titleOr(d.Title), existingFolder(d.InitialDirectory));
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

QString QtDialogsBackend::chosenPath(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
}

QString QtDialogsBackend::openFile(const FileDialog &d, QWidget *parent)
{
    return chosenPath(*buildFileDialog(d, QFileDialog::AcceptOpen, parent));
}

QString QtDialogsBackend::saveFile(const FileDialog &d, QWidget *parent)
{
    return chosenPath(*buildFileDialog(d, QFileDialog::AcceptSave, parent));
}

QString QtDialogsBackend::selectFolder(const QString &prompt, const QString &initialFolder, QWidget *parent)
{
    QFileDialog dialog(parent, prompt.isEmpty() ? QFileDialog::tr("Select Folder") : prompt, initialFolder);
    setModality(dialog, parent);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosenPath(dialog);
}

std::optional<Color> QtDialogsBackend::selectColor(const Color &start, const QString &prompt, QWidget *parent)
{
    const QColor chosen = QColorDialog::getColor(start, parent, titleOr(prompt));
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

bool QtDialogsBackend::pageSetup(PrinterSetup &setup, QWidget *parent)
{
    return makePageSetupDialog(&setup.printer(), parent)->exec() == QDialog::Accepted;
}

bool QtDialogsBackend::printDialog(PrinterSetup &setup, QWidget *parent)
{
    QPrintDialog dialog(&setup.printer(), parent);
    return dialog.exec() == QDialog::Accepted;
}
