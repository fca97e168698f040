#pragma once
// The category list window: the user categories of one kind (events or
// spans) of the open document, a row each with its name and a swatch of
// its colour. "add" and "edit" go through the category dialog; "delete"
// removes the clicked category here and renumbers the records. The rows are
// refilled from the tables at every activation, so changes made elsewhere
// show when the window comes to the front. Its placement is kept in the
// window placement row (and travels in the document).

#include "platform/Window.h"

class ListBox;
class QPushButton;

class Wcategories : public Window, public ImplicitInstance<Wcategories> {
    Q_OBJECT
public:
    Wcategories();

    bool IsEvents = false;  // the window lists event categories (false: span categories)
    int WCRecordnumber = 0; // the category number of the row clicked last (its row + 1)

    ListBox *ListBox1() const { return m_ListBox1; }
    QPushButton *PushButton1() const { return m_PushButton1; } // "add"
    QPushButton *PushButton2() const { return m_PushButton2; } // "delete"
    QPushButton *PushButton3() const { return m_PushButton3; } // "edit"
    QPushButton *PushButton4() const { return m_PushButton4; } // "cancel"

    // ---- Handlers --------------------------------------------------------------
    bool ListBox1_CellClick(int row, int column);
    void ListBox1_Change();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void PushButton4_Action();
    bool _EventCategoriesEditList_Action();
    bool _SpanCategoriesEditList_Action();
    // Refills the list for the present kind.
    void Restock();

protected:
    void Event_Open() override;
    void Event_Activate() override;
    bool Event_Close() override;
    void Event_Resized() override;
    bool Event_KeyDown(const QString &key) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    bool ListBox1_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int column);
    // The title and one row per category of the present kind.
    void fillTheList();
    void applyStoredPlacement();
    // WCRecordnumber names a category of the present kind.
    bool clickedCategoryExists() const;
    void showRowButtons(bool shown);
    // Deletes category n of the present kind (Wcategories_delete.cpp).
    void deleteCategory(int n);

    ListBox *m_ListBox1 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    QPushButton *m_PushButton2 = nullptr;
    QPushButton *m_PushButton3 = nullptr;
    QPushButton *m_PushButton4 = nullptr;
};
