#include "platform/FileDialogColumns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {

// The dialog's width as fitting last left it: another width is the user's.
const char *const kFittedWidth = "zorvFittedWidth";

bool userSized(const QFileDialog &dialog)
{
    const QVariant fitted = dialog.property(kFittedWidth);
    return fitted.isValid() && fitted.toInt() != dialog.width();
}

// Widens the columns after the names to their cells and headings; the
// room the columns lack beside the view's width.
int widenColumns(QTreeView &view)
{
    QHeaderView *header = view.header();
    const QAbstractItemView &cells = view; // where the measure of a column's cells is public
    int needed = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        int width = header->sectionSize(c);
        if (c > 0) {
            width = std::max({width, cells.sizeHintForColumn(c), header->sectionSizeHint(c)});
            if (c < header->count() - 1 || !header->stretchLastSection())
                header->resizeSection(c, width);
        }
        needed += width;
    }
    return needed - view.viewport()->width();
}

void fit(QFileDialog &dialog, QTreeView &view)
{
    if (!view.isVisible())
        return; // the list view shows names only
    const int lacking = widenColumns(view);
    if (lacking > 0 && !userSized(dialog)) {
        const QScreen *screen = dialog.screen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, dialog.width() + lacking, dialog.height());
        const int width = std::min(dialog.width() + lacking, area.width());
        dialog.resize(width, dialog.height());
        if (dialog.isVisible() && dialog.frameGeometry().right() > area.right())
            dialog.move(std::max(area.left(), area.right() + 1 - dialog.frameGeometry().width()), dialog.y());
    }
    dialog.setProperty(kFittedWidth, dialog.width());
}

} // namespace

namespace FileDialogColumns {

void fitToCells(QFileDialog &dialog)
{
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *model = dialog.findChild<QFileSystemModel *>();
    if (!view || !model)
        return; // not Qt's widget dialog
    // The folder's files come in batches from a background reader: one fit
    // after each batch.
    auto *later = new QTimer(&dialog);
    later->setSingleShot(true);
    later->setInterval(0);
    QObject::connect(later, &QTimer::timeout, &dialog, [&dialog, view] { fit(dialog, *view); });
    const auto soon = [later] { later->start(); };
    QObject::connect(model, &QFileSystemModel::directoryLoaded, later, soon);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, later, soon);
    QObject::connect(model, &QAbstractItemModel::dataChanged, later, soon);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, later, soon);
    soon();
}

} // namespace FileDialogColumns
