#pragma once
// The temporary stores of one run of File > Merge: the second document read
// whole and checked, before anything of the open document changes. They
// live for one merge and are dropped when it ends, whichever way it ends.
// Record arrays are 1-based like the record store's (element 0 unused);
// category arrays keep element 0 for "No Category".

#include "platform/Color.h"
#include "platform/Dictionary.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class ZORVtimezone;
class windowViewPoint;

struct MergeStores {
    // ---- The merged document's events
    int mrgEcount = 0;                                        // events read
    std::vector<QString> mrgEstring = std::vector<QString>(11); // record date string
    std::vector<QString> mrgEname = std::vector<QString>(11);   // name
    std::vector<QString> mrgEtext = std::vector<QString>(11);   // descriptive text
    std::vector<Color> mrgEcolor = std::vector<Color>(11);      // own colour
    std::vector<int> mrgEcategory = std::vector<int>(11);       // category: the merged document's number, then the open one's
    std::vector<std::shared_ptr<ZORVtimezone>> mrgE_tz = std::vector<std::shared_ptr<ZORVtimezone>>(11); // own zone or none

    // ---- Its event categories
    int mrgECategoryCount = 0;
    std::vector<QString> mrgEcategorys = std::vector<QString>(11);       // names (a rename in the clash dialog lands here)
    std::vector<Color> mrgEcategoryColor = std::vector<Color>(11);       // colours

    // ---- Its spans
    int mrgScount = 0;
    std::vector<std::array<QString, 3>> mrgSstring = std::vector<std::array<QString, 3>>(11); // [i][1] start, [i][2] end
    std::vector<QString> mrgSname = std::vector<QString>(11);
    std::vector<QString> mrgStext = std::vector<QString>(11);
    std::vector<Color> mrgScolor = std::vector<Color>(11);
    std::vector<int> mrgScategory = std::vector<int>(11);
    std::vector<std::shared_ptr<ZORVtimezone>> mrgS_tz = std::vector<std::shared_ptr<ZORVtimezone>>(11);

    // ---- Its span categories
    int mrgScategoryCount = 0;
    std::vector<QString> mrgSCategorys = std::vector<QString>(11);
    std::vector<Color> mrgScategoryColor = std::vector<Color>(11);

    // ---- Lookups
    std::vector<int> mrgCatNew = std::vector<int>(11);    // merged category number -> open document's number (one kind at a time)
    Dictionary<QString, QString> mrgMediaDic;             // merged media key ("E3") -> media string
    Dictionary<QString, QString> mrgGetfileinfodic;       // merged media key + kind + name -> path or address
    Dictionary<QString, int> mrgD_updateString;           // merged span index text on its auto-update list -> index
    QString mrgVersion;                                   // the version made comparable ("0" for the oldest forms)

    // ---- Staged for the open document (applied only once all is read)
    std::vector<QString> notenames;  // notes to append, in the document's order
    std::vector<QString> filenotes;  // their texts
    int mediaCount = 0;              // the media count the merged document stored
    std::vector<std::shared_ptr<windowViewPoint>> views; // saved views with their stamps, in order
};
