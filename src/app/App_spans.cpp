// The application's span commands: a new span in the span editor, and the
// span update window.

#include "app/App.h"

#include "editors/Window2.h"
#include "editors/Wupdate.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"

// The dates, colour, category, zone and auto-update box stay as they were;
// the editor's own activation does the rest.
bool App::_newinterval_Action()
{
    Window2 *editor = Window2::Instance();
    editor->setNewSpanMode();
    editor->EditField2()->setText(QString());
    editor->EditField3()->setText(QString());
    editor->Show();
    editor->repaint();
    return false;
}

bool App::_FileUpdatespans_Action()
{
    Wupdate::Instance()->open();
    return false;
}
