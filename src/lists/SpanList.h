#pragma once
// The span list: every span of the document in start order, or the spans
// one timeline window lists. Columns: 0 fill position, 1 name, 2 category,
// 3 start, 4 end, 5 length, and hidden: 6 the position key, 7 the end key,
// 8 the length key, 9 the span index; 10 the zone text while shown.

#include "lists/RecordList.h"

#include <QStringView>

#include <array>

class SpanList : public RecordList, public ImplicitInstance<SpanList> {
    Q_OBJECT
public:
    SpanList();

    static const Kind &kindOfList();
    void edittherecord(int n) override;
    bool _OptionsGraphSpan_Action();

    // The length text of a duration given as a record date string, cut
    // after its last field that is not 0 ("2/03/04.05:06:07", "0/00/00.01h",
    // "0Y").
    static QString getduration(const QString &duration);
    // The same from the duration's first six fields, split at "," once by the caller.
    static QString getduration(const std::array<QStringView, 6> &fields);

    int wherewegoing = 0; // Graph Span sets it; nothing reads it

    // The span list's own names for properties both lists share.
    bool &messagefrom = MessageFrom;
    bool &cbtimevalue = CBtimeValue;
    int &Srowcount = RowCount;

protected:
    const std::vector<int> &timeOrder() const override;
    int recordCount() const override;
    const std::vector<int> &windowOrder(const NewTimelineW &w) const override;
    void rowCells(int r, int p, int keyWidth, std::vector<QString> &cells) const override;
    const ZORVtimezone *zoneOf(int r) const override;
    std::vector<QString> datesOf(int r) const override;
    QString textOf(int r) const override;
    Color colourOf(int r) const override;
    QString entryOf(int row, int n) const override;
    double graphSize() const override;
    void deleteRecords(const std::vector<int> &records) override;
    bool &placementFlag() const override;
    void enableOwnMenus() override;
    bool closeKeyResult() const override { return false; }
};
