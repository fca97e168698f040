/*
 * Edits the document's notes, kept in two parallel vectors of the record store, notenames and
 * filenotes, where one index means one note. Activation fills the fields from the note at theedit
 * or empties them; OK writes them back or appends a note, and Delete erases the index from both
 * vectors. Either change ends in EraseNoteList and UpdateNoteList, after which an index taken
 * earlier may name another note. The file is then marked changed and the listing built again. An
 * opener has to set isanedit and theedit before showing the window, since the first activation
 * reads them.
 */
#include "timeline/Wnotes.h"

#include "platform/TextChars.h"

#include "app/App.h"
#include "app/Menu.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_menus.h"
#include "platform/Application.h"
#include "platform/Arrays.h"
#include "platform/CaptionFit.h"
#include "platform/ControlEvents.h"
#include "platform/DefaultButtons.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/ShapeControl.h"
#include "platform/StyledText.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"

#include <QPushButton>

using RecordsModule::filenotes;
using RecordsModule::notenames;

namespace {

using TextChars::CR;

// Where note i lands when the notes are sorted by name, stably and blind to
// letter case as the notes menu sorts them: the edited note is found there
// again, whatever names it shares.
int placeAfterSort(int i)
{
    // Counts the notes that sort before note i; that count is its new index. With the names "b",
    // "A", "a" and i = 2, "b" sorts later, "A" ties but stands earlier, and the note itself is not
    // counted, so the result is 1.
    int place = 0;
    for (int k = 0; k < int(notenames.size()); ++k) {
        const int c = QString::compare(notenames[size_t(k)], at(notenames, i), Qt::CaseInsensitive);
        if (c < 0 || (c == 0 && k < i))
            ++place;
    }
    return place;
}

// The notes menu again from the (re-sorted) notes; the items beyond the
// first are made anew.
void rebuildNotesMenu()
{
    RecordsModule::EraseNoteList();
    RecordsModule::UpdateNoteList();
}

} // namespace

Wnotes::Wnotes()
{
    // Rectangle1_Open colours the swatch that CreateControls makes, so it has to come last.
    Layout();
    CreateControls();
    Rectangle1_Open();
}

void Wnotes::Layout()
{
    setFrame(FrameDocument);
    setTitle(QStringLiteral("Notes"));
    setResizable(false);
    // Equal least and greatest widths pin the content at 540, the width the listing is placed
    // with. Only the height has a range, and Event_Resized passes it on to the listing.
    setMinimumContentSize(540, 350);
    setMaximumContentSize(540, 32000);
    setSize(540, 409);
}

QPushButton *Wnotes::makeButton(const QString &text, int left, int top, int width, const QString &name)
{
    auto *button = new QPushButton(text);
    ControlEvents::setTextSize(button, 12);
    placeControl(button, left, top, width, 20);
    registerControl(name, button);
    return button;
}

void Wnotes::CreateControls()
{
    struct LabelSpec {
        const char *text;
        int left, top, width, height, size;
    } labels[] = {
        {"Name of Note (for menu reference)", 28, 7, 213, 20, 12},
        {"Delete all text in either field to trash the note.", 159, 37, 240, 16, 10},
        {"color of stamped notes:", 13, 169, 120, 20, 10},
    };
    // The row number becomes the control index, so the order of the table decides what
    // StaticText1(index) returns.
    for (int i = 0; i < 3; ++i) {
        const LabelSpec &l = labels[i];
        auto *label = new Label(QString::fromUtf8(l.text));
        label->setTextSize(l.size);
        placeControl(label, l.left, l.top, l.width, l.height);
        CaptionFit::fit(label);
        registerControl(QStringLiteral("StaticText1"), label, i);
        m_StaticText1.push_back(label);
    }

    m_EditField1 = new TextField;
    m_EditField1->setTextSize(12);
    m_EditField1->setLimitText(20);
    placeControl(m_EditField1, 252, 6, 182, 22);
    registerControl(QStringLiteral("EditField1"), m_EditField1);

    m_EditField2 = new TextArea;
    m_EditField2->setTextSize(12);
    m_EditField2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeControl(m_EditField2, 20, 58, 507, 100);
    registerControl(QStringLiteral("EditField2"), m_EditField2);

    m_PushButton1 = makeButton(QStringLiteral("OK"), 385, 170, 69, QStringLiteral("PushButton1"));
    m_PushButton1->setDefault(true);
    m_PushButton2 = makeButton(QStringLiteral("cancel"), 284, 170, 69, QStringLiteral("PushButton2"));
    DefaultButtons::setCancel(m_PushButton2, true);
    m_PushButton3 = makeButton(QStringLiteral("Delete"), 180, 169, 69, QStringLiteral("PushButton3"));
    connect(m_PushButton1, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton1_Action(); }); });
    connect(m_PushButton2, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton2_Action(); }); });
    connect(m_PushButton3, &QPushButton::clicked, this, [this] { Application::guarded([this] { PushButton3_Action(); }); });

    m_Rectangle1 = new Rectangle;
    m_Rectangle1->setBorderWidth(1);
    m_Rectangle1->setBorderColor(Qt::black);
    placeControl(m_Rectangle1, 139, 170, 20, 20);
    registerControl(QStringLiteral("Rectangle1"), m_Rectangle1);
    m_Rectangle1->MouseDown = [this](int x, int y) { return Rectangle1_MouseDown(x, y); };

    m_EFallnotes = new TextArea;
    m_EFallnotes->setTextSize(12);
    m_EFallnotes->setReadOnly(true);
    m_EFallnotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeControl(m_EFallnotes, 0, 201, 540, 188, true, true, true, false);
    registerControl(QStringLiteral("EFallnotes"), m_EFallnotes);
}

Label *Wnotes::StaticText1(int index) const
{
    return at(m_StaticText1, index);
}

// The swatch starts from the note colour, so a cancelled picker keeps it.
void Wnotes::Rectangle1_Open()
{
    m_Rectangle1->setFillColor(RecordsModule::thenotecolor);
}

bool Wnotes::Rectangle1_MouseDown(int, int)
{
    // The picker works on a copy of the swatch colour. The result goes to the swatch and to
    // thenotecolor at once, so the window's own cancel button does not take it back.
    Color c = m_Rectangle1->FillColor();
    Dialogs::SelectColor(c, QStringLiteral("select a color"), this);
    m_Rectangle1->setFillColor(c);
    RecordsModule::thenotecolor = c;
    return false;
}

void Wnotes::Event_Activate()
{
    // Fills the fields once per opening. Without the flag, a later activation would overwrite what
    // the user has typed. The listing is outside this test and is refreshed on every activation.
    if (!holdthecontent) {
        m_PushButton3->setVisible(isanedit);
        m_PushButton3->setEnabled(isanedit);
        setTitle(isanedit ? QStringLiteral("Edit Notes") : QStringLiteral("Notes"));
        m_EditField1->setText(isanedit ? at(notenames, theedit) : QString());
        m_EditField2->setText(isanedit ? at(filenotes, theedit) : QString());
        holdthecontent = true;
    }
    loadcomments();
}

void Wnotes::Event_Resized()
{
    // 201 is the top of the listing as CreateControls places it, so the listing takes the rest: a
    // height of 350 gives 149. Below 201 the result is 0 instead of a negative size.
    m_EFallnotes->resize(m_EFallnotes->width(), std::max(0, Height() - 201));
}

void Wnotes::PushButton1_Action()
{
    const QString name = m_EditField1->text();
    const QString text = m_EditField2->Text();
    // Tested before anything is written, so a refusal leaves the notes, the menu and the change
    // flag as they were.
    if (name.isEmpty() || text.isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("One of the fields is empty."));
        return;
    }
    if (isanedit) {
        // An index out of range fails at this first write, before either vector has changed.
        at(filenotes, theedit) = text;
        at(notenames, theedit) = name;
    } else {
        filenotes.push_back(text);
        notenames.push_back(name);
        RecordsModule::thenotesdummy = new MenuGroups::thenotes;
        RecordsModule::thenotesdummy->setText(name);
    }
    // Worked out before the rebuild, while theedit still points at the edited note. The names
    // already hold the new one: renaming "a" to "z" in the list "a", "m" gives 1, so a second OK
    // in the still open window edits the same note.
    const int edited = isanedit ? placeAfterSort(theedit) : 0;
    rebuildNotesMenu();
    if (isanedit)
        theedit = edited;
    App::theFileIsChanged = true;
    loadcomments();
}

void Wnotes::PushButton2_Action()
{
    Hide();
}

void Wnotes::PushButton3_Action()
{
    // ubound is the last index, so 0 means that one note is left.
    if (ubound(filenotes) == 0) {
        Dialogs::MsgBox(QStringLiteral("Must keep at least one note."));
        return;
    }
    at(filenotes, theedit); // a stale index fails as out of bounds, never erases another note
    RecordsModule::EraseNoteList();
    // Maps each old index to its new one, with -1 for the deleted note: four notes and theedit 1
    // give 0, -1, 1, 2. It is sized before the erase, while the vector still has its old length.
    std::vector<int> newIndexOf(filenotes.size());
    for (int k = 0; k < int(newIndexOf.size()); ++k)
        newIndexOf[size_t(k)] = k < theedit ? k : k == theedit ? -1 : k - 1;
    filenotes.erase(filenotes.begin() + theedit);
    notenames.erase(notenames.begin() + theedit);
    RecordsModule::renumberPanelNotes(newIndexOf);
    RecordsModule::UpdateNoteList();
    App::theFileIsChanged = true;
    Hide();
    loadcomments();
}

QString Wnotes::notesListing()
{
    QString listing = QStringLiteral("*** Notes ***") + CR;
    for (int i = 0; i <= ubound(notenames); ++i)
        listing += QString::number(i) + QStringLiteral(") ") + notenames[size_t(i)] + QLatin1Char(':') + CR +
                   at(filenotes, i) + CR + CR;
    return listing;
}

void Wnotes::loadcomments()
{
    // Read at each refresh, so a changed fontboxsize shows at the next activation.
    m_EFallnotes->setTextSize(GraphicsModule::fontboxsize);
    m_EFallnotes->setText(ReplaceLineEndings(notesListing(), EndOfLine()));
}
