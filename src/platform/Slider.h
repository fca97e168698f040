#pragma once
// The slider: a value between a minimum and a maximum, horizontal or
// vertical (a vertical slider has its maximum at the top). ValueChanged runs
// at every real change of the value, whether the user or code made it, and
// while the user drags when the slider is live; setting the value it already
// has raises nothing.

#include <QSlider>
#include <functional>

class Slider : public QSlider {
    Q_OBJECT
public:
    explicit Slider(Qt::Orientation orientation = Qt::Horizontal, QWidget *parent = nullptr);

    int Minimum() const { return minimum(); }
    int Maximum() const { return maximum(); }
    void setRange(int minimum, int maximum) { QSlider::setRange(minimum, maximum); }
    int Value() const { return value(); }
    // A value outside the range is moved to its nearest end.
    void setValue(int v) { QSlider::setValue(v); }
    int LineStep() const { return singleStep(); }
    void setLineStep(int step) { setSingleStep(step); }
    int PageStep() const { return pageStep(); }
    void setPageStep(int step) { QSlider::setPageStep(step); }
    // Live: the value follows the drag (else it changes at the release).
    void setLiveScroll(bool live) { setTracking(live); }

    std::function<void()> ValueChanged;
};
