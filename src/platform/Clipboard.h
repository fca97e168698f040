#pragma once
// The system clipboard as the program uses it: a clipboard object is made,
// given text and/or a picture, and closed, which puts everything given to
// it on the clipboard at once (so a text and a picture travel together
// instead of one replacing the other). Reading always sees what the
// clipboard holds now, whoever put it there.
//
// A picture goes as Qt's image form, a PNG encoded only when a receiver asks,
// with an optional SVG beside it. Every line end of a text, the program's CR
// included, becomes this platform's, so pasted lists keep their lines;
// documents and files keep their own.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

class QMimeData;

class Clipboard {
public:
    Clipboard();
    Clipboard(const Clipboard &) = delete;
    Clipboard &operator=(const Clipboard &) = delete;
    // Puts what is still pending on the clipboard.
    ~Clipboard();

    // The clipboard's text; empty when it holds none.
    QString Text() const;
    bool HasText() const;
    // Every line end (CR, LF, CR LF) becomes this platform's.
    void setText(const QString &text);
    // A styled form of the text (HTML), given with the plain text for
    // programs that take styles.
    void setHTML(const QString &html);

    // The clipboard's picture; a null image when it holds none.
    QImage Picture() const;
    bool HasPicture() const;
    // The vector form of the picture (SVG), when whoever put it there gave one.
    QByteArray PictureSVG() const;
    // A null image gives the clipboard no picture. The SVG, when given, goes
    // with the picture for programs that take vector pictures.
    void setPicture(const QImage &image, const QByteArray &svg = {});

    // Puts what was given since the last Close on the clipboard, replacing
    // what it held; with nothing given the clipboard is left as it is.
    void Close();

private:
    QMimeData &pending();

    std::unique_ptr<QMimeData> m_pending;
};
