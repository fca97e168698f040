#include "platform/CaptionFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>

void CaptionFit::fit(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        const int wanted = button->sizeHint().width();
        if (wanted > button->width())
            button->resize(wanted, button->height());
        return;
    }
    auto *label = qobject_cast<QLabel *>(control);
    if (!label || label->wordWrap() || label->text().isEmpty())
        return;
    QFont f = label->font();
    auto fits = [&] {
        const QFontMetrics m(f);
        return m.horizontalAdvance(label->text()) <= label->width() && m.ascent() + m.descent() <= label->height() + 1;
    };
    while (!fits() && f.pointSize() > 7)
        f.setPointSize(f.pointSize() - 1);
    label->setFont(f);
}
