#pragma once
// The get-media window: attaches one medium at a time to one record, an
// event or span of the open document (thekey "E3", "S1") or a record of the
// timeline database (thekey its id). It shows the record's type, name and
// counts per kind; a file dropped on it or a web address pasted into it is
// classified and held, and the record button stores it (document: MediaDic
// and getfileinfodic; database: mediadic and mediacontent), wakes the media
// viewer and closes the window. Formats: media/MediaRefs.h.
//
// Bodies: WgetMedia.cpp (layout, set-up), WgetMedia_take.cpp (drop and
// paste), WgetMedia_record.cpp (the two buttons), WgetMedia_events.cpp
// (open, close, keys, menus, help).

#include "platform/Window.h"

#include <QString>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class RecordSet;

class WgetMedia : public Window, public ImplicitInstance<WgetMedia> {
    Q_OBJECT
public:
    WgetMedia();

    // ---- Controls ----
    QLabel *StaticText1(int index) const; // 0 drop hint, 1-4 the count captions
    QLabel *STtype() const { return m_STtype; }
    QLabel *STname() const { return m_STname; }
    QPushButton *PushButton1(int index) const; // 0 "record", 1 "cancel"
    QLabel *STPICS() const { return m_STPICS; }
    QLabel *STSOUNDS() const { return m_STSOUNDS; }
    QLabel *STVIDEOS() const { return m_STVIDEOS; }
    QLabel *STWEB() const { return m_STWEB; }
    QLabel *STstatus() const { return m_STstatus; }
    QLabel *STworking() const { return m_STworking; }
    QLabel *STmedianame() const { return m_STmedianame; }

    // ---- Handlers ----
    // index 0 records the held medium, any other index cancels.
    void PushButton1_Action(int index);
    bool _ZORVHelpWindow_Action();
    bool _EditPaste_Action();
    // Only the first item of a drop is taken.
    void Event_DropObject(const QMimeData *data, int x, int y) override;
    bool Event_KeyDown(const QString &key) override;

    // ---- Set-up ----
    // For the document record thekey.
    void SetMeUp();
    // For the database record thekey; rs is its mediadic selection (nil or
    // empty: a record without media).
    void setdbup(const std::shared_ptr<RecordSet> &rs);
    // The four counts from a media string's entries.
    void countthem(const QString &media);
    void layitout();

    // ---- Properties ----
    QString fnameMedia;   // name of the medium held
    QString fpathMedia;   // its absolute path or web address
    QString theMediaType; // its kind; "nil" after a drop that held nothing
    QString theRecord;
    QString thekey;       // the record's media key
    int countvideo = 0;
    int countSound = 0;
    int countpicture = 0;
    int countwebsite = 0;
    QString thecounts;
    QString themedia;     // the record's entries (its media string past the header)
    bool newkey = false;  // the record has no media yet
    bool iSiTaDrag = false;
    bool iamshowing = false;
    bool isdb = false;
    QString astring;      // the record's media string at set-up

    // The declared file types whose files the window takes as drops now.
    const std::vector<QString> &acceptedFileTypes() const { return m_fileTypes; }

protected:
    void Event_Open() override;
    bool Event_Close() override;
    void Event_EnableMenuItems() override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();

    // The held medium and its display: status, record button, name, and
    // the duplicate-name warning or a refusal in the working label.
    void hold(const QString &kind, const QString &name, const QString &path);
    void holdNothing(const QString &name, const QString &refusal = QString());
    void showDuplicateWarning();
    void showWorkingMessage(const QString &text);
    void hideWorking();
    // The count of the held kind, as the record button would raise it.
    int &countOf(const QString &kind);
    bool heldKindIsFull();
    // The two stores.
    void recordInDocument();
    void recordInDatabase();

    std::vector<QLabel *> m_StaticText1 = std::vector<QLabel *>(5, nullptr);
    std::vector<QPushButton *> m_PushButton1 = std::vector<QPushButton *>(2, nullptr);
    QLabel *m_STtype = nullptr;
    QLabel *m_STname = nullptr;
    QLabel *m_STPICS = nullptr;
    QLabel *m_STSOUNDS = nullptr;
    QLabel *m_STVIDEOS = nullptr;
    QLabel *m_STWEB = nullptr;
    QLabel *m_STstatus = nullptr;
    QLabel *m_STworking = nullptr;
    QLabel *m_STmedianame = nullptr;
    std::vector<QString> m_fileTypes;
};
