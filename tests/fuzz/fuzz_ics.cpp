// An iCalendar file: read, then every entry turned into the values the
// import window lists.

#include "FuzzSupport.h"

#include "import/IcsReader.h"
#include "import/IcsValues.h"
#include "model/ZORVtimezone.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IcsReader reader;
    if (!reader.read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        return 0;
    // Entry 0 is skipped; with an empty or one-entry array the loop does not run.
    for (std::size_t i = 1; i < reader.icsRecords.size(); ++i) {
        const icsRecord &r = reader.icsRecords[i];
        // A number of 0 or less means no zone and passes null; 2 passes the element at index 2.
        const icsTimezone *zone = r.tzArrayNumber > 0 ? &reader.icsTZs[std::size_t(r.tzArrayNumber)] : nullptr;
        // The converted values are dropped: an input counts only by how the conversions behave on
        // it.
        IcsValues::getZORVdateString(r.startDate);
        IcsValues::getZORVdateString(r.endDate);
        IcsValues::formatduration(r.duration);
        IcsValues::getZORVtimezone(zone, r);
    }
    return 0;
}
