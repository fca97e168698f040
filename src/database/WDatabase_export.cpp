// The text export: exactly the selected rows of the showing records pane,
// one tab-separated line each, into a file that replaces its target only
// when every line was written. A database error or a failed write leaves no
// partial file and an older file whole.

#include "database/WDatabase.h"

#include "database/TextExportWriter.h"
#include "model/RecordsModule.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/FolderItem.h"
#include "platform/ListBox.h"
#include "platform/RadioButton.h"
#include "platform/RecordSet.h"
#include "platform/TextOutputStream.h"
#include "platform/WaitCursor.h"

#include <QHash>
#include <algorithm>

namespace {

TextExportRow exportRow(const ListBox &list, int row)
{
    return {list.Cell(row, 0), list.Cell(row, 1), list.Cell(row, 2), list.Cell(row, 3),
            list.Cell(row, 4), list.Cell(row, 5), list.Cell(row, 6)};
}

constexpr std::size_t kRowsPerRead = 500;

// The descriptions of the records with these ids, by id, in one selection.
// A record that is gone has none. False when the database reported an error.
bool readDescriptions(Database &db, const QStringList &ids, QHash<QString, QString> &descriptions)
{
    descriptions.clear();
    QVariantList values;
    for (const QString &id : ids)
        values << id;
    auto rs = db.SQLSelect(QStringLiteral("SELECT id, description FROM zorv_records WHERE id IN (%1)")
                               .arg(QStringList(ids.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                           values);
    if (!rs || db.Error())
        return false;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
        const QString id = rs->Field(QStringLiteral("id")).StringValue();
        if (!descriptions.contains(id))
            descriptions.insert(id, rs->Field(QStringLiteral("description")).StringValue());
    }
    rs->Close();
    return true;
}

// Writes the rows' lines, reading the descriptions a block of rows at a
// time when the options ask for them. False on a database error.
bool writeLines(TextOutputStream &out, const ListBox &list, const std::vector<int> &rows,
                const TextExportWriter &writer, bool withText)
{
    QHash<QString, QString> descriptions;
    for (std::size_t first = 0; first < rows.size(); first += kRowsPerRead) {
        const std::size_t last = std::min(rows.size(), first + kRowsPerRead);
        if (withText) {
            QStringList ids;
            for (std::size_t i = first; i < last; ++i)
                ids << list.Cell(rows[i], 9);
            if (!readDescriptions(*RecordsModule::db, ids, descriptions))
                return false;
        }
        for (std::size_t i = first; i < last; ++i) {
            const TextExportRow row = exportRow(list, rows[i]);
            if (!writer.skips(row))
                out.WriteLine(writer.recordLine(row, descriptions.value(list.Cell(rows[i], 9))));
        }
    }
    return true;
}

QString encodingName(TextEncoding enc)
{
    switch (enc) {
    case TextEncoding::MacRoman: return QStringLiteral("MacRoman");
    case TextEncoding::UTF8: return QStringLiteral("UTF-8");
    case TextEncoding::System: break;
    }
    return QStringLiteral("the system's encoding");
}

} // namespace

QString WDatabase::doexportdates(const QString &date, const QString &time) const
{
    return TextExportWriter(exportOptions()).dateGroup(date, time);
}

QString WDatabase::maketag(const QString &recordDateString)
{
    return TextExportWriter::timeTag(recordDateString);
}

void WDatabase::PBexport_Action()
{
    const int pane = listbox1(0)->isHidden() ? 1 : 0;
    const std::vector<int> rows = selectedRows(pane);
    if (rows.empty()) {
        Dialogs::MsgBox(QStringLiteral("No records selected."), this);
        return;
    }
    FileDialog d;
    d.PromptText = QStringLiteral("Export to plain text file:");
    d.ActionButtonCaption = QStringLiteral("Save as");
    if (FolderItemPtr desktop = SpecialFolder::Desktop())
        d.InitialDirectory = desktop->AbsolutePath();
    d.Filters = {QStringLiteral("Text (*.txt *.text *.tsv)"), QStringLiteral("All files (*)")};
    const QString path = Dialogs::GetSaveFile(d, this);
    if (path.isEmpty())
        return;

    const TextEncoding enc = RBencodeExport(0)->Value()   ? TextEncoding::MacRoman
                             : RBencodeExport(1)->Value() ? TextEncoding::UTF8
                                                          : TextEncoding::System;
    auto out = TextOutputStream::Create(path, enc);
    if (!out) {
        Dialogs::MsgBox(QStringLiteral("could not create file, ") + QChar(13) + QStringLiteral("try a different name"),
                        this);
        return;
    }
    WaitCursor busy;
    const TextExportOptions options = exportOptions();
    const TextExportWriter writer(options);
    if (options.titles)
        out->WriteLine(writer.titleLine());
    if (!writeLines(*out, *listbox1(pane), rows, writer, options.text)) {
        showError(); // the stream goes uncommitted: no file is made or replaced
        return;
    }
    if (!out->Close()) {
        Dialogs::MsgBox(QStringLiteral("could not write file, ") + QChar(13) + out->ErrorText(), this);
        return;
    }
    if (const qsizetype lost = out->LostCharacters()) {
        Dialogs::MsgBox(QStringLiteral("%1 %2 could not be written in %3 and became \"?\".")
                            .arg(lost)
                            .arg(lost == 1 ? QStringLiteral("character") : QStringLiteral("characters"))
                            .arg(encodingName(enc)),
                        this);
    }
}
