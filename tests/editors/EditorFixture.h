#pragma once
// A started application with an empty document and one record editor made
// (W: the event or the span editor): what both editors' fixtures share.

#include "EditorTestSupport.h"
#include "app/App.h"
#include "app/AppStartFixture.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/Date.h"
#include "platform/ScriptedDialogs.h"

#include <memory>

template <class W>
class EditorFixture : public AppStartFixture {
protected:
    void SetUp() override
    {
        AppStartFixture::SetUp();
        App::Event_Open();
        App::initializeAll();
        App::theFileIsChanged = false;
        editor = W::Instance();
        ScriptedDialogs::clear();
    }

    void TearDown() override
    {
        Window::setModalHook(nullptr);
        Date::setNowForTests(std::nullopt);
        App::File_tz.reset();
        RecordsModule::w_LinePics.assign(1, nullptr);
        AppStartFixture::TearDown();
    }

    static std::shared_ptr<ZORVtimezone> zone(float hours, const QString &code = QStringLiteral("Z"))
    {
        auto z = std::make_shared<ZORVtimezone>();
        z->zone = hours;
        z->code = code;
        return z;
    }

    // Brings another window to the front and the editor back, as the user
    // would by clicking.
    void reactivate()
    {
        RecordsModule::w_timeline[0]->systemActivated();
        editor->systemActivated();
    }

    W *editor = nullptr;
};
