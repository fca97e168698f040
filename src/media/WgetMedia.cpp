/*
 * Builds the window and fills it with the media state of one record before a medium is chosen.
 * SetMeUp looks the record up by thekey, which has to be set before the call, while setdbup reads
 * it from a record set. Both set isdb and newkey, take the media string into astring when there is
 * one, and end in layitout, which turns it into counts, entries and label texts. countOf and
 * heldKindIsFull then relate the kind in theMediaType to those counts.
 */
#include "media/WgetMedia.h"

#include "media/MediaControls.h"
#include "media/MediaRefs.h"
#include "model/RecordsModule.h"
#include "platform/Application.h"
#include "platform/Arrays.h"
#include "platform/RecordSet.h"

#include <QLabel>
#include <QPushButton>

using MediaControls::LabelStyle;

WgetMedia::WgetMedia()
{
    // The labels and buttons have to exist before a set-up call, since layitout uses them without
    // a null test.
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void WgetMedia::Layout()
{
    setTitle(QStringLiteral("Get Media For Record"));
    setFrame(FrameFloating);
    setResizable(true);
    setMinimumContentSize(64, 64);
    setSize(303, 347);
    setMenuBarVisible(false);
}

void WgetMedia::CreateControls()
{
    using MediaControls::button;
    using MediaControls::label;
    // The hint and the four captions are registered under this one name and told apart by index.
    const QString st1 = QStringLiteral("StaticText1");
    LabelStyle hint;
    hint.underline = hint.italic = hint.multiLine = true;
    hint.align = Qt::AlignHCenter;
    // Wider than the laid-out hint, so it shows whole in this system's
    // interface font.
    m_StaticText1[0] = label(*this, st1, 0, QStringLiteral("DRAG Media File icon Here"), 16, 235, 271, 20, hint);

    LabelStyle boldCentred;
    boldCentred.bold = true;
    boldCentred.align = Qt::AlignHCenter;
    m_STtype = label(*this, QStringLiteral("STtype"), -1, QStringLiteral("Label:"), 90, 22, 120, 20, boldCentred);
    m_STname = label(*this, QStringLiteral("STname"), -1, QStringLiteral("Label:"), 59, 44, 180, 20, boldCentred);

    const QString pb1 = QStringLiteral("PushButton1");
    m_PushButton1[0] = button(*this, pb1, 0, QStringLiteral("record"), 179, 312, 69, 20);
    m_PushButton1[0]->setDefault(true);
    m_PushButton1[0]->setEnabled(false);
    m_PushButton1[1] = button(*this, pb1, 1, QStringLiteral("cancel"), 48, 312, 69, 20);
    // The index is captured by value, so each button passes on its own number: 0 records and 1
    // cancels.
    for (int i = 0; i < 2; ++i)
        connect(m_PushButton1[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { Application::guarded([this, i] { PushButton1_Action(i); }); });

    LabelStyle caption;
    caption.align = Qt::AlignRight;
    const char *captions[] = {"Pictures:", "Sounds:", "Movies:", "Web Sites:"};
    const int tops[] = {69, 95, 121, 146};
    // Captions start at index 1, after the hint. The count labels below use the same four tops, so
    // each count stands beside its caption; a changed top has to be changed in both places.
    for (int i = 0; i < 4; ++i)
        m_StaticText1[std::size_t(i + 1)] =
            label(*this, st1, i + 1, QString::fromLatin1(captions[i]), 49, tops[i], 100, 20, caption);

    const LabelStyle count;
    // These sample counts last only until layitout writes the real ones.
    m_STPICS = label(*this, QStringLiteral("STPICS"), -1, QStringLiteral("99 FULL"), 156, 69, 60, 20, count);
    m_STSOUNDS = label(*this, QStringLiteral("STSOUNDS"), -1, QStringLiteral("99"), 156, 95, 60, 20, count);
    m_STVIDEOS = label(*this, QStringLiteral("STVIDEOS"), -1, QStringLiteral("99"), 156, 121, 60, 20, count);
    m_STWEB = label(*this, QStringLiteral("STWEB"), -1, QStringLiteral("99"), 156, 146, 60, 20, count);
    m_STstatus = label(*this, QStringLiteral("STstatus"), -1, QStringLiteral("No media held"), 58, 174, 180, 20,
                       boldCentred);

    LabelStyle working = boldCentred;
    working.multiLine = true;
    working.size = 18;
    working.color = QColor(5, 185, 78);
    // Fills the band from 256 to 310, between the hint, which ends at 255, and the buttons, which
    // start at 312, so a message covers neither.
    m_STworking = label(*this, QStringLiteral("STworking"), -1, QStringLiteral("WORKING...."), 5, 256, 293, 54, working);
    m_STworking->setVisible(false);
    m_STworking->setEnabled(false);

    LabelStyle name;
    name.align = Qt::AlignHCenter;
    name.multiLine = true;
    name.size = 10;
    m_STmedianame = label(*this, QStringLiteral("STmedianame"), -1, QStringLiteral("Label:"), 16, 198, 270, 30, name);
}

QLabel *WgetMedia::StaticText1(int index) const
{
    return at(m_StaticText1, index);
}

QPushButton *WgetMedia::PushButton1(int index) const
{
    return at(m_PushButton1, index);
}

// ---- Set-up ------------------------------------------------------------------

void WgetMedia::SetMeUp()
{
    isdb = false;
    // HasKey is asked first, so Value runs only for a key that is present. Whether the record has
    // media is told by newkey, not by an empty astring.
    newkey = !RecordsModule::MediaDic.HasKey(thekey);
    if (!newkey)
        astring = RecordsModule::MediaDic.Value(thekey);
    layitout();
}

void WgetMedia::setdbup(const std::shared_ptr<RecordSet> &rs)
{
    isdb = true;
    // Moving to the first row before the end test keeps a selection that was already read through
    // from being taken for an empty one.
    if (rs)
        rs->MoveFirst();
    // The null test comes first, so a nil record set counts as a record without media and is not
    // dereferenced.
    newkey = !rs || rs->EOF_();
    if (!newkey)
        astring = rs->Field(QStringLiteral("content")).StringValue();
    layitout();
}

void WgetMedia::countthem(const QString &media)
{
    // Counts the entries and not the header, whose two digits stop at 99: a string with 120
    // pictures gives 120 here.
    const MediaRefs::Counts c = MediaRefs::countEntries(MediaRefs::entries(media));
    countpicture = c[0];
    countSound = c[1];
    countvideo = c[2];
    countwebsite = c[3];
}

void WgetMedia::layitout()
{
    if (newkey) {
        countpicture = countSound = countvideo = countwebsite = 0;
        for (QLabel *l : {m_STPICS, m_STSOUNDS, m_STVIDEOS, m_STWEB})
            MediaControls::setLabelText(l, QStringLiteral("0"));
    } else {
        countthem(astring);
        themedia = astring.mid(MediaRefs::HeaderLength);
        const std::pair<QLabel *, int> shown[] = {
            {m_STPICS, countpicture}, {m_STSOUNDS, countSound}, {m_STVIDEOS, countvideo}, {m_STWEB, countwebsite}};
        // A count of 98 shows as "98" and 99 as "99 FULL". The test is "at least", because the
        // entries may outnumber the limit.
        for (const auto &[l, n] : shown)
            MediaControls::setLabelText(l, QString::number(n) + (n >= MediaRefs::MaxPerKind ? QStringLiteral(" FULL")
                                                                                         : QString()));
    }
    // Set-up starts with nothing held, so a button enabled for an earlier medium is turned off
    // again.
    m_PushButton1[0]->setEnabled(false);
    MediaControls::setLabelText(m_STstatus, QStringLiteral("No media held."));
    MediaControls::setLabelText(m_STmedianame, QString());
    // repaint draws the new texts at once, without waiting for the event loop.
    for (QLabel *l : {m_STmedianame, m_STstatus, m_STPICS, m_STSOUNDS, m_STVIDEOS, m_STWEB})
        l->repaint();
    iamshowing = true;
}

// Returns a reference to the window's own counter, so a caller can raise it in place. Every kind
// other than p, s and v lands on countwebsite, unknown ones included, so callers have to check
// slotOf first where that matters.
int &WgetMedia::countOf(const QString &kind)
{
    switch (MediaRefs::slotOf(kind)) {
    case 0: return countpicture;
    case 1: return countSound;
    case 2: return countvideo;
    default: return countwebsite;
    }
}

bool WgetMedia::heldKindIsFull()
{
    // The slot test has to come first: without it, an unknown kind such as "nil" would be judged
    // by the web count and could appear full.
    return MediaRefs::slotOf(theMediaType) >= 0 && countOf(theMediaType) >= MediaRefs::MaxPerKind;
}
