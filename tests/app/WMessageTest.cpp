#include "app/WMessage.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

class WMessageTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (WMessage *w = WMessage::Find())
            w->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(WMessageTest, WakeupShowsTheBorderlessWindowWithItsLabel)
{
    WMessage *w = WMessage::Instance();
    EXPECT_FALSE(w->Visible());
    w->wakeup();
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->Message()->text(), "Label:");
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(QSize(w->Width(), w->Height()), QSize(459, 127));
    EXPECT_EQ(WMessage::Instance(), w) << "progress goes to the one open window";
}

TEST_F(WMessageTest, ALongTextWrapsInsideTheLabel)
{
    WMessage *w = WMessage::Instance();
    QLabel *label = w->Message();
    EXPECT_EQ(label->geometry(), QRect(3, 9, 450, 64));
    EXPECT_TRUE(label->wordWrap());
    const QString longText = QString("copying media file number seven ").repeated(4);
    label->setText(longText);
    EXPECT_GT(label->heightForWidth(450), label->fontMetrics().height() * 3 / 2);
    EXPECT_LE(label->sizeHint().width(), 450 + 2 * label->margin() + 10);
    EXPECT_EQ(label->font().pointSize(), 12);
}

TEST_F(WMessageTest, AClosedWindowComesBackFresh)
{
    WMessage *w = WMessage::Instance();
    w->Message()->setText("Compacting...");
    w->wakeup();
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WMessage::Find(), nullptr);

    WMessage *again = WMessage::Instance();
    again->wakeup();
    EXPECT_EQ(again->Message()->text(), "Label:");
}
