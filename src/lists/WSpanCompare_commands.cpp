// The span-size window's "Options" menu, its menu states, the key "w" and
// its commands: display options, reverse sort, Remove Record, Copy and
// Record Info. None of them touches the document.

#include "lists/WSpanCompare.h"

#include "app/App.h"
#include "app/Menu.h"
#include "editors/EditorMenus.h"
#include "lists/WspcompairDisplay.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Group2D.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/Placard.h"
#include "platform/RectShape.h"

#include <QFontMetrics>

void WSpanCompare::AddMenuHandlers()
{
    const std::pair<const char *, bool (WSpanCompare::*)()> items[] = {
        {"SPOptionsdisplay", &WSpanCompare::_SPOptionsdisplay_Action},
        {"SPreversesort", &WSpanCompare::_SPreversesort_Action},
        {"SPRemoveRecord", &WSpanCompare::_SPRemoveRecord_Action},
        {"EditCopy", &WSpanCompare::_EditCopy_Action},
        {"SPRecordInfo", &WSpanCompare::_SPRecordInfo_Action},
    };
    for (const auto &[name, handler] : items)
        addMenuHandler(QString::fromLatin1(name), [this, handler = handler] { return (this->*handler)(); });
}

void WSpanCompare::Event_Activate()
{
    showOwnMenus();
}

void WSpanCompare::Event_Deactivate()
{
    if (App::MenuBar())
        EditorMenus::show({&MSpansCompair}, false);
}

void WSpanCompare::Event_EnableMenuItems()
{
    if (!App::MenuBar())
        return;
    EditorMenus::enable({&SPOptionsdisplay, &SPreversesort, &EditCopy}, true);
    EditorMenus::enable({&SPRemoveRecord, &SPRecordInfo}, recordisselected);
}

// "w" closes, with or without modifier keys; no key counts as handled.
bool WSpanCompare::Event_KeyDown(const QString &key)
{
    if (key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0)
        Close();
    return false;
}

// ---- Commands ----------------------------------------------------------------------------

bool WSpanCompare::_SPOptionsdisplay_Action()
{
    WspcompairDisplay *sheet = WspcompairDisplay::Instance();
    sheet->wakeup(textfont, textheight, textcolor, rectcolor, DoNotUseRecColor);
    sheet->ShowModalWithin(this);
    return false;
}

bool WSpanCompare::_SPreversesort_Action()
{
    hightolow = !hightolow;
    dopicture();
    m_Canvas1->Refresh();
    return false;
}

// The row leaves the ranking only; the next opening lists the span again.
bool WSpanCompare::_SPRemoveRecord_Action()
{
    if (!recordisselected || selectedrec < 0 || selectedrec >= rowCount())
        return false;
    m_rows.erase(m_rows.begin() + selectedrec);
    dopicture();
    return false;
}

bool WSpanCompare::_EditCopy_Action()
{
    App::theErrorWindow = QStringLiteral("7h");
    if (!spancomparpic)
        return false;
    Group2D &shapes = spancomparpic->Objects();
    if (recordisselected)
        shapes.Remove(selrec.get());
    putCopyOnClipboard();
    if (recordisselected)
        shapes.Append(selrec);
    return false;
}

namespace {

QImage::Format formatOfDepth(int depth)
{
    switch (depth) {
    case 16: return QImage::Format_RGB16;
    case 8: return QImage::Format_Indexed8;
    default: return QImage::Format_RGB32;
    }
}

int bytesPerPixel(int depth)
{
    return depth == 16 ? 2 : depth == 8 ? 1 : 4;
}

} // namespace

// Every row as pixels at the program's colour depth. A picture taller than
// a pixel picture can be, or too large to hold, is reported as a lack of
// memory and the clipboard keeps what it had.
void WSpanCompare::putCopyOnClipboard()
{
    const int depth = GraphicsModule::thecolordepth;
    const int width = spancomparpic->Width(), height = spancomparpic->Height();
    const bool tooLarge = height > maxCopyHeight || qint64(width) * height * bytesPerPixel(depth) > maxCopyBytes;
    const std::shared_ptr<Picture> copy = tooLarge ? nullptr : Picture::Make(width, height, depth);
    if (!copy) {
        Dialogs::MsgBox(QStringLiteral("no memory for buffer"));
        return;
    }
    copy->graphics().DrawPicture(*spancomparpic, 0, 0);
    Clipboard c;
    c.setPicture(copy->toImage().convertToFormat(formatOfDepth(depth)));
    c.Close();
}

// The name, start and end of the selected span in a box over the canvas,
// above the bar when below it would pass the canvas's bottom.
bool WSpanCompare::_SPRecordInfo_Action()
{
    if (!recordisselected || !spancomparpic || selectedRecord < 1 || selectedRecord > RecordsModule::Scount)
        return false;
    m_StaticText1->setText(recordInfoText());
    placeInfo();
    m_Placard1->setEnabled(true);
    m_Placard1->show();
    m_Placard1->update();
    return false;
}

QString WSpanCompare::recordInfoText() const
{
    using namespace RecordsModule;
    const std::size_t s = std::size_t(selectedRecord);
    return Sname[s] + QChar(13) + makedatestring(Sstring[s][1], true, true) + QChar(13)
        + makedatestring(Sstring[s][2], true, true);
}

// Three lines of the label's text and 6 pixels: the label's size is in
// points, so its lines are measured in its font rather than taken as the
// size itself, and the third line is never cut off.
void WSpanCompare::placeInfo()
{
    const int width = m_Canvas1->width();
    const int height = QFontMetrics(m_StaticText1->font()).lineSpacing() * 3 + 6;
    const int bottom = int(selrec->Y + selrec->Height / 2) - yOffset;
    const int top = int(selrec->Y - selrec->Height / 2) - yOffset;
    const int placardTop = m_Canvas1->height() < height + bottom ? top - height : bottom;
    placeControl(m_Placard1, 0, placardTop, width, height);
    m_StaticText1->setGeometry(1, 1, std::max(0, width - 2), height - 2);
}
