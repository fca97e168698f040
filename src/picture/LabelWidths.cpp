#include "picture/LabelWidths.h"

#include "platform/Graphics.h"
#include "platform/StringShape.h"

namespace {

std::function<double(const QString &, const QString &, double)> &hook()
{
    static std::function<double(const QString &, const QString &, double)> h;
    return h;
}

} // namespace

LabelWidths::LabelWidths(const QString &font, double size)
    : m_font(font), m_size(size), m_metrics(Graphics::makeFont(font, size))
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
    return text.isEmpty() ? 0 : m_metrics.horizontalAdvance(text);
}

double LabelWidths::of(const StringShape &label, MeasuredWidth &cache) const
{
    if (cache.size != m_size || cache.font != m_font || cache.text != label.Text) {
        cache.text = label.Text;
        cache.font = m_font;
        cache.size = m_size;
        cache.width = of(label.Text);
    }
    return cache.width;
}

QString LabelWidths::fitted(const StringShape &label, MeasuredWidth &cache, double room) const
{
    const QString &text = label.Text;
    if (of(label, cache) <= room)
        return text;
    // Heads of length lo fit, of length hi do not.
    qsizetype lo = 0, hi = text.size();
    while (hi - lo > 1) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (of(text.left(mid)) <= room)
            lo = mid;
        else
            hi = mid;
    }
    return text.left(lo);
}
