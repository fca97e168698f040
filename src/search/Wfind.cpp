#include "search/Wfind.h"

#include "model/RecordsModule.h"
#include "search/WSearch.h"

Wfind::Wfind()
{
    setTitle(QStringLiteral("Found"));
    setSize(500, 300);
}

void Wfind::wakeup(bool again)
{
    if (!again) {
        if (auto *dialog = dynamic_cast<WSearch *>(FrontVisibleWindow()))
            dialog->Close();
        setTitle(QStringLiteral("Search = ") + RecordsModule::searchstringtext);
        eventschanged = false;
        spanschanged = false;
    }
    Show();
}
