#pragma once
// A started application with an empty document and one record editor made
// (W: the event or the span editor): what both editors' fixtures share.

#include "EditorTestSupport.h"
#include "app/App.h"
#include "app/AppStartFixture.h"
#include "app/WindowPrefs.h"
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

    // A placement row places the editor at its first showing after a
    // document is loaded (loaded: the editor's flag in App), and only then:
    // brought back later, it stays where the user moved it.
    void expectAPlacementRowAppliesOncePerLoadedDocument(const WindowPrefs::Columns &columns, bool &loaded)
    {
        Window *other = Window::Make<Window>();
        other->setTop(120);
        other->setLeft(80);
        bool flag = false;
        WindowPrefs::storePlacement(*other, columns, flag);
        loaded = true;
        editor->Show();
        EXPECT_EQ(editor->Top(), 120);
        EXPECT_EQ(editor->Left(), 80);
        EXPECT_FALSE(loaded);
        editor->setTop(150);
        reactivate();
        EXPECT_EQ(editor->Top(), 150);
    }

    W *editor = nullptr;
};
