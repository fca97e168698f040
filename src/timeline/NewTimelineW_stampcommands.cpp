// The record panel's commands (edit or move it, stamp it) and the selected
// stamp's commands (frame, colour, reload, erase).

#include "timeline/NewTimelineW.h"

#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/TextArea.h"
#include "platform/TextHelpers.h"
#include "timeline/Werasestamp.h"
#include "timeline/stamp.h"

#include <QPointer>
#include <QTextBlockFormat>
#include <QTextCursor>

namespace {

// The list ("L" line, "C" clock, any letter case) and position a stamp
// selection names.
struct StampRef {
    bool clock;
    int position;
};

StampRef parseSelection(const QString &selected)
{
    return {selected.left(1).compare(QLatin1String("C"), Qt::CaseInsensitive) == 0, Int32(Val(selected.mid(1)))};
}

const Qt::Alignment byCode[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};

} // namespace

bool NewTimelineW::_popUpBoxEditMe_Action()
{
    POPuPisEdit = true;
    EditField1->setEnabled(true);
    EditField1->update();
    return false;
}

bool NewTimelineW::_popUpBoxMoveMe_Action()
{
    POPuPisEdit = false;
    EditField1->setEnabled(false);
    EditField1->update();
    return false;
}

bool NewTimelineW::_popUpBoxStamp_Action()
{
    if (z1isALine) {
        StampPopup(drawbuffer, true);
        CLine->Refresh();
    } else {
        StampPopup(cdrawbuffer, false);
        Ccircle->Refresh();
    }
    return false;
}

bool NewTimelineW::_Mstampsbox_Action()
{
    const StampRef r = parseSelection(stampSelected);
    stamp &s = deref(at(r.clock ? StampsC : StampsL, r.position));
    s.frame = !s.frame;
    stampsRedraw();
    return false;
}

bool NewTimelineW::_stampscolor_Action()
{
    const StampRef r = parseSelection(stampSelected);
    stamp &s = deref(at(r.clock ? StampsC : StampsL, r.position));
    Color c = s.mycolor;
    if (Dialogs::SelectColor(c, QStringLiteral("Stamp Color"), this)) {
        s.mycolor = c;
        stampsRedraw();
    }
    return false;
}

// The panel comes back with the stamp's text, size, alignment and block
// size, in its own place and font; the stamp stays, still selected.
bool NewTimelineW::_stampsreload_Action()
{
    const StampRef r = parseSelection(stampSelected);
    EditField1->hide();
    mytype = QStringLiteral("R");
    const stamp &s = deref(at(r.clock ? StampsC : StampsL, r.position));
    QFont font = EditField1->font();
    if (s.mytextsize > 0)
        font.setPixelSize(s.mytextsize);
    EditField1->setFont(font);
    EditField1->setText(s.mytext);
    QTextCursor all(EditField1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat f;
    if (s.alignment >= 1 && s.alignment <= 3)
        f.setAlignment(byCode[s.alignment]);
    all.setBlockFormat(f);
    EditField1->resize(s.mywidth, s.myheight);
    reloadcolor = s.mycolor;
    EditField1->show();
    EditField1->update();
    return false;
}

// Only a "Yes" in this showing erases: the answer is cleared before the
// sheet shows, so a sheet closed by Quit (the quit then cancelled) erases
// nothing.
bool NewTimelineW::_stampserase_Action()
{
    Stamps_doErase = false;
    QPointer<Werasestamp> sheet(new Werasestamp(this));
    sheet->ShowModalWithin(this);
    if (sheet && !sheet->isClosed())
        sheet->Close();
    if (!Stamps_doErase)
        return false;
    const StampRef r = parseSelection(stampSelected);
    auto &list = r.clock ? StampsC : StampsL;
    int &count = r.clock ? StampcountC : StampcountL;
    at(list, r.position);
    list.erase(list.begin() + r.position);
    if (list.empty())
        list.push_back(nullptr);
    --count;
    stampDeSelect();
    stampsRedraw();
    return false;
}
