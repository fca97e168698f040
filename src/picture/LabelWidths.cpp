/*
 * Measures label texts and cuts them to a length, with every width taken from the test hook while
 * one is set and from the font otherwise.
 */
#include "picture/LabelWidths.h"

#include "platform/TextWidths.h"

namespace {

// An empty function means no hook, so setting one affects every LabelWidths object at once.
std::function<double(const QString &, const QString &, double)> &hook()
{
    static std::function<double(const QString &, const QString &, double)> h;
    return h;
}

} // namespace

LabelWidths::LabelWidths(const QString &font, double size)
    : m_font(font), m_size(size), m_metrics(TextWidths::font(font, size, false, false, false))
{
}

void LabelWidths::setHook(std::function<double(const QString &, const QString &, double)> h)
{
    hook() = std::move(h);
}

double LabelWidths::of(const QString &text) const
{
    if (hook())
        return hook()(text, m_font, m_size);
    return TextWidths::width(m_font, m_size, false, false, false, text);
}

double LabelWidths::headWidth(const QString &head) const
{
    if (hook())
        return hook()(head, m_font, m_size);
    return m_metrics.horizontalAdvance(head);
}

QString LabelWidths::fitted(const QString &text, double room) const
{
    if (of(text) <= room)
        return text;
    // Heads of length lo fit, of length hi do not.
    qsizetype lo = 0, hi = text.size();
    // With five characters of which three fit, mid runs 2, 3, 4 and leaves lo at 3. The empty head
    // is never measured, so it is the result even for a negative room.
    while (hi - lo > 1) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (headWidth(text.left(mid)) <= room)
            lo = mid;
        else
            hi = mid;
    }
    return text.left(lo);
}
