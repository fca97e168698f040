// The blur list: the records whose marks lie within a few pixels of the
// pointer's last place over the line view, listed by the space bar; a
// double-click selects one, the contextual menu sets the seek range.
#include "timeline/NewTimelineW.h"

#include "model/ParametersModule.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/ListBox.h"
#include "platform/MenuItem.h"
#include "platform/TextArea.h"

namespace {

// How many entries of a drawn list are real: its count, never past its end.
int drawnCount(const std::vector<int> &list)
{
    return std::min(at(list, 0), int(list.size()) - 1);
}

} // namespace

void NewTimelineW::Blurdo()
{
    using namespace RecordsModule;
    LBblur->DeleteAllRows();
    const int r = ParametersModule::BlurSeekRange;
    const int low = BlurX - r;
    const int high = BlurX + r;
    auto add = [this](const QString &name, int position) {
        LBblur->AddRow(name);
        LBblur->setCellTag(LBblur->ListCount() - 1, 0, position);
    };
    if (BlurY < Eventheight) {
        blurIsSpan = false;
        const int n = drawnCount(a1eventpoints);
        if (n < 1)
            return;
        // The marks lie in ascending x: skip to low, stop past high.
        int i = 1;
        while (i <= n && a1eventpoints[std::size_t(i)] < low)
            ++i;
        for (; i <= n && a1eventpoints[std::size_t(i)] <= high; ++i)
            add(at(Ename, at(etoprint, i)), i);
        placeBlurList(5);
    } else if (BlurY > Eventheight + axisheight) {
        blurIsSpan = true;
        const int n = std::min({drawnCount(printedspans), int(a1spanpoints1.size()) - 1,
                                int(a1spanpoints2.size()) - 1});
        for (int j = 1; j <= n; ++j)
            if (a1spanpoints1[std::size_t(j)] <= low && a1spanpoints2[std::size_t(j)] >= low)
                add(at(Sname, printedspans[std::size_t(j)]), j);
        placeBlurList(Eventheight + axisheight + 20);
    }
}

// A list of one row says nothing the pointer does not: it is shown from two.
void NewTimelineW::placeBlurList(int top)
{
    if (LBblur->ListCount() < 2) {
        LBblur->setEnabled(false);
        LBblur->hide();
        LBblur->update();
        return;
    }
    int left = BlurX - LBblur->width() / 2;
    if (left < 0)
        left = 0;
    else if (CLine->width() < left + LBblur->width())
        left = CLine->width() - LBblur->width();
    LBblur->move(left, top);
    LBblur->show();
    static_cast<QWidget *>(LBblur)->raise();
    LBblur->setEnabled(true);
    LBblur->update();
}

void NewTimelineW::LBblur_Open()
{
    LBblur->setToolTip(QStringLiteral("Ctrl-W to close\rDoubleClick row to show record\rright-click for seek range"));
}

void NewTimelineW::LBblur_DoubleClick()
{
    const int row = LBblur->ListIndex();
    if (row < 0)
        return; // no row chosen: no record
    const int p = LBblur->CellTag(row, 0).toInt();
    mytype = blurIsSpan ? QStringLiteral("S") : QStringLiteral("E");
    EditField1->show();
    EditField1->setEnabled(true);
    // tabit steps on by one, so it lands on p (wrapping from the count to 1).
    tabrecord = p == 1 ? at(blurIsSpan ? printedspans : a1eventpoints, 0) : p - 1;
    tabit();
}

bool NewTimelineW::LBblur_ConstructContextualMenu(MenuItem *base, int, int)
{
    for (const char *text : {"Blur Seek Range (\u00b1pixels)", "-", "1", "2", "3", "4", "5"})
        base->Append(new MenuItem(QString::fromUtf8(text)));
    const int r = ParametersModule::BlurSeekRange;
    if (r >= 1 && r <= 5)
        base->Item(r + 1)->setChecked(true);
    return true;
}

bool NewTimelineW::LBblur_ContextualMenuAction(MenuItem *hitItem)
{
    bool ok = false;
    const int r = hitItem->Text().toInt(&ok);
    if (ok && r >= 1 && r <= 5)
        ParametersModule::BlurSeekRange = r;
    return true;
}

// The blur list's menu is the window's only contextual menu: a right-click
// on the shown list opens it.
bool NewTimelineW::Event_ConstructContextualMenu(MenuItem *base, int x, int y)
{
    m_blurMenu = !LBblur->isHidden() && LBblur->geometry().contains(x, y);
    return m_blurMenu && LBblur_ConstructContextualMenu(base, x - LBblur->x(), y - LBblur->y());
}

bool NewTimelineW::Event_ContextualMenuAction(MenuItem *hitItem)
{
    return m_blurMenu && LBblur_ContextualMenuAction(hitItem);
}
