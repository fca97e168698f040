/*
 * Measures the size a caption needs, finds the room to its right, then widens the control or
 * shrinks its font. Dynamic properties on each control remember where a fit started and what it
 * left, so fits can be repeated without adding up. fit and fitAll choose the controls and fitOne
 * does the work; the other functions only measure, apart from keepPlace, which sets a mark that
 * roomFrom reads.
 */
#include "platform/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace {

// Where the last fit left a control, and what it started from.
const char *const kBase = "zorvFitBase";
// Compared with the control's present geometry: when they differ, something else has placed the
// control since the last fit.
const char *const kApplied = "zorvFitApplied";
const char *const kFontBase = "zorvFitFontBase";
const char *const kFontApplied = "zorvFitFontApplied";
const char *const kKeepsPlace = "zorvFitKeepsPlace";

QSize labelSize(const QLabel *label, const QFont &font)
{
    if (label->text().isEmpty())
        return {};
    const QFontMetrics fm(font);
    // With frame width 1, margin 2 and indent 4 this is 2 * 3 + 4 = 10 pixels. A negative indent,
    // Qt's default, adds nothing.
    const int frame = 2 * (label->frameWidth() + label->margin()) + std::max(0, label->indent());
    if (label->wordWrap()) {
        // A wrapped text keeps its width and needs the lines' height.
        const int inner = std::max(1, label->width() - frame);
        const QRect r = fm.boundingRect(QRect(0, 0, inner, INT_MAX), Qt::TextWordWrap | Qt::TextExpandTabs,
                                        label->text());
        return {label->width(), r.height() + frame};
    }
    const QSize text = fm.size(Qt::TextExpandTabs, label->text());
    return {text.width() + frame, text.height() + frame};
}

QSize pushButtonSize(const QPushButton *button, const QFont &font)
{
    if (button->text().isEmpty())
        return {};
    const QFontMetrics fm(font);
    const QStyle *style = button->style();
    // The margin is halved in whole pixels before doubling: margin 7 and frame 2 give 2 * (3 + 2)
    // = 10.
    const int padding = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) / 2
                             + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    const QSize text = fm.size(Qt::TextShowMnemonic, button->text());
    // The frame is drawn around the text, not above it: the glyphs need
    // only their own height.
    return {text.width() + padding, text.height()};
}

// Indicator, gap and text stand side by side, so widths add up while the taller one sets the
// height: a 13 pixel box, a gap of 6 and a text of 50 need 13 + 6 + 50 + 2 = 71.
QSize indicatorButtonSize(const QAbstractButton *button, const QFont &font, QStyle::PixelMetric indicator,
                          QStyle::PixelMetric spacing)
{
    if (button->text().isEmpty())
        return {};
    const QFontMetrics fm(font);
    const QStyle *style = button->style();
    const QSize text = fm.size(Qt::TextShowMnemonic, button->text());
    const int box = style->pixelMetric(indicator, nullptr, button);
    return {box + style->pixelMetric(spacing, nullptr, button) + text.width() + 2, std::max(box, text.height())};
}

int pixelSizeOf(const QFont &font)
{
    // QFont's own pixelSize() is -1 for a font set in points; QFontInfo gives the size in use.
    return QFontInfo(font).pixelSize();
}

QFont withPixelSize(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

// The starting point of a fit: what code last set, or what the last fit
// started from when nothing was set since.
QRect baseGeometry(const QWidget *control)
{
    const QVariant applied = control->property(kApplied);
    if (applied.isValid() && applied.toRect() == control->geometry())
        return control->property(kBase).toRect();
    return control->geometry();
}

QFont baseFont(const QWidget *control)
{
    // Works as baseGeometry does, but separately: code that sets only the font keeps the
    // remembered place.
    const QVariant applied = control->property(kFontApplied);
    if (applied.isValid() && applied.value<QFont>() == control->font())
        return control->property(kFontBase).value<QFont>();
    return control->font();
}

// The room a caption has from its left edge: to the surface's edge, the
// right edge of a box that holds it, or the left edge of the nearest control
// on its right (shown, or hidden but keeping its place). Layouts may let a caption's place run under its neighbour's
// (the text was short enough there), so a neighbour that already overlaps
// the place limits the room just the same.
int roomFrom(const QWidget *control, const QRect &base)
{
    const QWidget *surface = control->parentWidget();
    if (!surface)
        return base.width();
    int room = surface->width() - base.left();
    for (const QObject *child : surface->children()) {
        const auto *other = qobject_cast<const QWidget *>(child);
        // A child that is a window has screen coordinates, which mean nothing on this surface.
        if (!other || other == control || other->isWindow())
            continue;
        // isHidden() stays false for a control that was shown on a window not yet open, so fits
        // made before the window shows count it too.
        if (other->isHidden() && !other->property(kKeepsPlace).toBool())
            continue;
        const QRect r = other->geometry();
        // QRect's bottom is the last row inside it, so a control that starts right below, at row
        // 30 under rows 10 to 29, shares none.
        const bool sameRows = r.top() <= base.bottom() && r.bottom() >= base.top();
        if (!sameRows)
            continue;
        // A box that holds the caption limits it by its inner side: a box from 10, 200 wide, has
        // right() 209 and leaves a caption at 20 a room of 190.
        if (r.contains(base))
            room = std::min(room, r.right() + 1 - base.left());
        else if (r.left() > base.left())
            room = std::min(room, r.left() - base.left());
    }
    return room;
}

bool fitsWithin(const QSize &needed, int width, int height)
{
    return needed.width() <= width && needed.height() <= height;
}

// Geometry and font are worked out first and applied at the end. An empty caption skips the
// fitting and so returns to its starting place and font.
void fitOne(QWidget *control)
{
    const QRect base = baseGeometry(control);
    const QFont startFont = baseFont(control);
    QSize needed = CaptionFit::neededSize(control, startFont);
    QRect place = base;
    QFont font = startFont;
    if (!needed.isEmpty()) {
        const int room = roomFrom(control, base);
        const int height = base.height();
        // Say a place 60 wide has room for 80 and the text needs 90 at 13 px, 83 at 12 and 76 at
        // 11: the loop stops at 11 and the width becomes 76. If even the smallest font is too
        // wide, the width stops at the room. The height is never changed.
        for (int px = pixelSizeOf(startFont) - 1; px >= CaptionFit::MinimumPixelSize && !fitsWithin(needed, room, height);
             --px) {
            font = withPixelSize(startFont, px);
            needed = CaptionFit::neededSize(control, font);
        }
        place.setWidth(std::max(base.width(), std::min(room, needed.width())));
    }
    control->setProperty(kBase, base);
    control->setProperty(kFontBase, startFont);
    // Only real changes are applied, since a new font can ask for another layout, which brings the
    // control back here; that next fit reaches the same result and changes nothing.
    if (control->geometry() != place)
        control->setGeometry(place);
    if (!(control->font() == font))
        control->setFont(font);
    // Read back rather than taken from place and font, because Qt may adjust what it is given, for
    // example to a minimum size. Otherwise the next fit would take the adjusted values for ones
    // set by code.
    control->setProperty(kApplied, control->geometry());
    control->setProperty(kFontApplied, control->font());
}

} // namespace

namespace CaptionFit {

bool isCaption(const QWidget *control)
{
    return qobject_cast<const QLabel *>(control) || qobject_cast<const QPushButton *>(control)
        || qobject_cast<const QCheckBox *>(control) || qobject_cast<const QRadioButton *>(control);
}

QSize neededSize(const QWidget *control, const QFont &font)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return labelSize(label, font);
    if (const auto *push = qobject_cast<const QPushButton *>(control))
        return pushButtonSize(push, font);
    if (const auto *check = qobject_cast<const QCheckBox *>(control))
        return indicatorButtonSize(check, font, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing);
    if (const auto *radio = qobject_cast<const QRadioButton *>(control))
        return indicatorButtonSize(radio, font, QStyle::PM_ExclusiveIndicatorWidth,
                                   QStyle::PM_RadioButtonLabelSpacing);
    return {};
}

bool fits(const QWidget *control)
{
    // No text needs no room, so an empty caption or another kind of control counts as fitting.
    const QSize needed = neededSize(control, control->font());
    return needed.isEmpty() || fitsWithin(needed, control->width(), control->height());
}

void fit(QWidget *control)
{
    if (control && !control->isWindow() && isCaption(control))
        fitOne(control);
}

void fitAll(QWidget *parent)
{
    if (!parent)
        return;
    // A fit leaves left edges where they are, so widening one caption takes no room from those on
    // its left.
    for (QObject *child : parent->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && !control->isWindow() && isCaption(control))
            fitOne(control);
    }
}

void keepPlace(QWidget *control)
{
    control->setProperty(kKeepsPlace, true);
}

QRect textExtent(const QWidget *control)
{
    const QSize needed = neededSize(control, control->font());
    if (needed.isEmpty())
        return {};
    // For a text 60 wide in a control at 10 that is 100 wide, centring gives 10 + 20 = 30 and
    // right alignment 109 + 1 - 60 = 50.
    const QRect r = control->geometry();
    const auto *label = qobject_cast<const QLabel *>(control);
    const Qt::Alignment align = label ? label->alignment() : Qt::Alignment(Qt::AlignLeft);
    int left = r.left();
    if (qobject_cast<const QPushButton *>(control) || (align & Qt::AlignHCenter))
        left = r.left() + (r.width() - needed.width()) / 2;
    else if (align & Qt::AlignRight)
        left = r.right() + 1 - needed.width();
    return {left, r.top(), needed.width(), std::min(r.height(), needed.height())};
}

QRect laidOutGeometry(const QWidget *control)
{
    // The property is missing until the first fit. Once code has moved a fitted control, its
    // present geometry is the answer.
    const QVariant applied = control->property(kApplied);
    return applied.isValid() ? baseGeometry(control) : control->geometry();
}

} // namespace CaptionFit
