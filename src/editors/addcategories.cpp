#include "editors/addcategories.h"

#include "app/App.h"
#include "editors/CategoryHosts.h"
#include "model/RecordsModule.h"
#include "platform/Application.h"
#include "platform/DefaultButtons.h"
#include "platform/Dialogs.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"

#include <QPushButton>

addcategories::addcategories()
{
    Layout();
    CreateControls();
}

void addcategories::Layout()
{
    setFrame(FrameSheet);
    setTitle(QStringLiteral("add category"));
    setResizable(false);
    setMinimumContentSize(64, 64);
    setSize(392, 124);
}

void addcategories::CreateControls()
{
    m_STcue = new Label(QStringLiteral("Untitled"));
    m_STcue->setTextAlign(Label::AlignCenter);
    placeControl(m_STcue, 30, 8, 342, 20);
    registerControl(QStringLiteral("STcue"), m_STcue);

    m_StaticText1 = new Label(QStringLiteral("name"));
    placeControl(m_StaticText1, 20, 46, 53, 20);
    registerControl(QStringLiteral("StaticText1"), m_StaticText1);

    m_EditField1 = new TextField;
    placeControl(m_EditField1, 66, 45, 177, 22);
    registerControl(QStringLiteral("EditField1"), m_EditField1);

    m_StaticText2 = new Label(QStringLiteral("color"));
    placeControl(m_StaticText2, 272, 46, 43, 20);
    registerControl(QStringLiteral("StaticText2"), m_StaticText2);

    m_Rectangle1 = new Rectangle;
    m_Rectangle1->setFillColor(RGB(255, 255, 255));
    m_Rectangle1->setBorderWidth(1);
    m_Rectangle1->setBorderColor(RGB(0, 0, 0));
    placeControl(m_Rectangle1, 329, 45, 30, 20);
    registerControl(QStringLiteral("Rectangle1"), m_Rectangle1);

    m_PushButton2 = new QPushButton(QStringLiteral("cancel"));
    DefaultButtons::setCancel(m_PushButton2, true);
    placeControl(m_PushButton2, 113, 81, 69, 20);
    registerControl(QStringLiteral("PushButton2"), m_PushButton2);

    m_PushButton1 = new QPushButton(QStringLiteral("record"));
    m_PushButton1->setDefault(true);
    placeControl(m_PushButton1, 240, 81, 69, 20);
    registerControl(QStringLiteral("PushButton1"), m_PushButton1);

    // Tab order: the name, the swatch, the two labels, record, cancel, the cue.
    setTabOrder(m_EditField1, m_PushButton1);
    setTabOrder(m_PushButton1, m_PushButton2);

    m_Rectangle1->MouseDown = [this](int x, int y) { return Rectangle1_MouseDown(x, y); };
    connect(m_PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });
    connect(m_PushButton2, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton2_Action(); }); });
}

Window *addcategories::windowBehind() const
{
    // Shown within a window, the dialog serves that one however the user
    // worked other windows meanwhile: one activated then stands right
    // behind the dialog once it is active again. A dialog kept hidden and
    // shown again on its own serves the window behind it.
    if (windowModality() == Qt::WindowModal && owner())
        return owner();
    for (int i = 0; i < WindowCount(); ++i) {
        if (WindowAt(i) == this)
            return WindowAt(i + 1);
    }
    return nullptr;
}

// Every activation prepares the dialog afresh: an edit reloads the
// category's stored name and colour, dropping what was typed since.
void addcategories::Event_Activate()
{
    App::theErrorWindow = QStringLiteral("5a");
    const bool forDatabase = dynamic_cast<DatabaseCategoryHost *>(windowBehind()) != nullptr;
    for (QWidget *c : {static_cast<QWidget *>(m_StaticText2), static_cast<QWidget *>(m_Rectangle1)}) {
        c->setVisible(!forDatabase);
        c->setEnabled(!forDatabase);
    }
    if (forDatabase)
        return;
    if (shouldiclose) {
        shouldiclose = false;
        Hide();
        return;
    }
    if (IsAnEdit) {
        const auto &names = isEvents ? RecordsModule::Ecategorys : RecordsModule::SCategorys;
        const auto &colors = isEvents ? RecordsModule::EcategoryColor : RecordsModule::ScategoryColor;
        const int count = isEvents ? RecordsModule::ECategoryCount : RecordsModule::ScategoryCount;
        // Only a listed category is loaded; "record" refuses any other.
        if (ACtherecord >= 1 && ACtherecord <= count) {
            m_EditField1->setText(names[std::size_t(ACtherecord)]);
            m_Rectangle1->setFillColor(colors[std::size_t(ACtherecord)]);
        }
        heldname = m_EditField1->Text();
    } else {
        heldname = noEdit;
    }
    m_EditField1->setSelStart(0);
    m_EditField1->setSelLength(int(m_EditField1->Text().size()));
}

// A cancelled picker keeps the swatch's colour, and the colour an added
// category gets is always the one the swatch shows.
bool addcategories::Rectangle1_MouseDown(int, int)
{
    Color c = m_Rectangle1->FillColor();
    Dialogs::SelectColor(c, QStringLiteral("select a color"), this);
    m_Rectangle1->setFillColor(c);
    thecolor = c;
    return false;
}

void addcategories::PushButton2_Action()
{
    Close();
}

bool addcategories::Event_KeyDown(const QString &key)
{
    if (Keyboard::CommandKey() && key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0) {
        Close();
        return false;
    }
    return DefaultButtons::pressFor(surface(), key);
}
