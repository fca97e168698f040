#pragma once
// The columns of Qt's own file dialog. Its detail view sizes the Size, Type
// and Date Modified columns for sample texts ("128.88 GB", "mp3Folder",
// "10/29/81 02:02PM") narrower than what this desktop writes there
// ("683 bytes", "plain text document", "16 Dec 2026 15:28:32"), so the
// cells came out cut. Fitted, each of those columns is as wide as its
// widest cell in view, and the dialog, up to the screen's width, wide
// enough to show them beside the names: at its opening and as the files of
// a folder come in. A dialog the user has sized keeps that size; its view
// then scrolls sideways.

class QFileDialog;

namespace FileDialogColumns {

// Keeps the detail view of dialog fitted to its cells from now on.
void fitToCells(QFileDialog &dialog);

} // namespace FileDialogColumns
