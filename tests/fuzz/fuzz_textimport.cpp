// A text file to import into the database: read line by line as the rows
// list reads it, every row checked by import options the first byte picks.

#include "FuzzSupport.h"

#include "database/ImportRowCheck.h"
#include "database/TextLineReader.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned pick = data[0];
    ImportCheckOptions o;
    o.join = pick & 1;
    o.fill = pick & 2;
    o.bcTag = (pick & 4) ? QStringLiteral("BC") : QString();
    o.separator = int(pick >> 3) % 5;
    o.dateFormat = int(pick >> 5) % 4;
    o.clock = int(pick >> 6);
    o.dates.dashSeparator = o.separator == 1;
    // Columns 1 to 4 of the row hold the fields, joined or apart.
    if (o.join) {
        o.datetime1 = 1;
        o.datetime2 = 2;
    } else {
        o.date1 = 1;
        o.time1 = 2;
        o.date2 = 3;
        o.time2 = 4;
    }
    ImportRowCheck check(o);
    const QString path = FuzzSupport::scratchFile(QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1)),
                                                  QStringLiteral("import.txt"));
    TextLineReader reader;
    if (!reader.open(path))
        return 0;
    for (int line = 0; line < 10000 && !reader.atEnd(); ++line) {
        const QStringList fields = TextLineReader::fields(reader.readLine());
        check.check([&fields](int column) { return column >= 1 && column <= fields.size() ? fields[column - 1] : QString(); });
    }
    return 0;
}
