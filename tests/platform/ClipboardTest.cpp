#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

QImage sample()
{
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setPixel(1, 2, qRgb(200, 10, 30));
    return image;
}

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { QGuiApplication::clipboard()->clear(); }
};

TEST_F(ClipboardTest, TextArrivesWhenTheClipboardIsClosed)
{
    Clipboard c;
    EXPECT_FALSE(c.HasText());
    EXPECT_EQ(c.Text(), QString());
    c.setText("Name\t1066\r");
    EXPECT_FALSE(Clipboard().HasText()); // nothing published before Close
    c.Close();
    Clipboard reader;
    EXPECT_TRUE(reader.HasText());
    EXPECT_EQ(reader.Text(), "Name\t1066\n");
}

// The program's texts end lines with CR; the programs that paste them here
// would see one long line.
TEST_F(ClipboardTest, TextTakesThisPlatformsLineEnds)
{
    const struct {
        const char *given, *pasted;
    } cases[] = {
        {"A\tWork\rB\tHome\r", "A\tWork\nB\tHome\n"},
        {"one\r\ntwo", "one\ntwo"},
        {"one\ntwo\n", "one\ntwo\n"},
        {"\r\r\n\n", "\n\n\n"},
        {"no end", "no end"},
    };
    for (const auto &c : cases) {
        Clipboard w;
        w.setText(QString::fromLatin1(c.given));
        w.Close();
        EXPECT_EQ(Clipboard().Text(), QString::fromLatin1(c.pasted)) << QString::fromLatin1(c.given).toStdString();
    }
}

TEST_F(ClipboardTest, PictureAndItsVectorFormTravelTogether)
{
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"4\"/>";
    {
        Clipboard c;
        c.setText("old");
        c.Close();
        Clipboard p;
        p.setPicture(sample(), svg);
    } // going out of scope puts the picture on the clipboard
    Clipboard reader;
    ASSERT_TRUE(reader.HasPicture());
    EXPECT_EQ(reader.Picture().convertToFormat(QImage::Format_ARGB32), sample());
    EXPECT_EQ(reader.PictureSVG(), svg);
    EXPECT_FALSE(reader.HasText()); // the picture replaced the text
    // The PNG form, made when asked for, shows the same picture.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->formats().contains("image/png"));
    EXPECT_EQ(QImage::fromData(data->data("image/png"), "PNG").convertToFormat(QImage::Format_ARGB32), sample());
}

TEST_F(ClipboardTest, NoPictureLeavesTheClipboardAsItWas)
{
    {
        Clipboard c;
        c.setText("kept");
    }
    Clipboard p;
    p.setPicture(QImage());
    p.Close();
    EXPECT_FALSE(p.HasPicture());
    EXPECT_EQ(p.Text(), "kept");
    EXPECT_TRUE(p.PictureSVG().isEmpty());
}

} // namespace
