#pragma once
// The event list: every event of the document in time order, or the events
// one timeline window lists. Columns: 0 fill position, 1 name, 2 category,
// 3 date, and hidden: 4 the equal-seconds marker ("R" for events whose
// seconds equal a neighbour's in the whole-document list, else "B"),
// 5 the position key, 6 the event index; 7 the zone text while shown.

#include "lists/RecordList.h"

class Window3 : public RecordList, public ImplicitInstance<Window3> {
    Q_OBJECT
public:
    Window3();

    static const Kind &kindOfList();
    void edittherecord(int n) override;

    int AVL = 0; // the event list's own spare row number; nothing reads it

protected:
    const std::vector<int> &timeOrder() const override;
    int recordCount() const override;
    const std::vector<int> &windowOrder(const NewTimelineW &w) const override;
    void rowCells(int r, int p, int keyWidth, std::vector<QString> &cells) const override;
    void afterDocumentFill() override;
    const ZORVtimezone *zoneOf(int r) const override;
    std::vector<QString> datesOf(int r) const override;
    QString textOf(int r) const override;
    Color colourOf(int r) const override;
    QString entryOf(int row, int n) const override;
    double graphSize() const override;
    void deleteRecords(const std::vector<int> &records) override;
    bool &placementFlag() const override;
    void enableOwnMenus() override;
    bool closeKeyResult() const override { return true; }
};
