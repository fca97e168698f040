// The colour bands of span text: three offsets and three band widths, their
// labels and a sample box whose text is drawn in the colour the sliders'
// positions would give. Moving a slider changes only the window.

#include "dialogs/Wglobalsettings.h"

#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "platform/CaptionFit.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/ShapeControl.h"
#include "platform/Slider.h"

namespace {

const QString SampleText = QStringLiteral("A Sample Of Text.....");

} // namespace

// The document's rule with the window's working copies in place of the
// document's values.
Color Wglobalsettings::myinvcolor(const Color &c) const
{
    return RGB(RecordsModule::invertComponent(c.red(), glowr, ghighr, gred),
               RecordsModule::invertComponent(c.green(), glowg, ghighg, ggreen),
               RecordsModule::invertComponent(c.blue(), glowb, ghighb, gblue));
}

// The sample text is made to fit its box whatever its font, size and text.
void Wglobalsettings::sampleRefresh()
{
    CaptionFit::fit(thesampletext());
    thesampletext()->setTextColor(myinvcolor(thebox()->FillColor()));
    thebox()->update();
    thesampletext()->update();
}

void Wglobalsettings::offsetChanged(Slider *slider, Label *valueLabel, int &copy)
{
    IsTheInvertColorchanged = true;
    valueLabel->setText(QString::number(slider->Value()));
    valueLabel->update();
    copy = slider->Value();
    sampleRefresh();
}

// At 0 the labels show "-", though the band is still 127 to 127.
void Wglobalsettings::percentChanged(Slider *slider, Label *percentLabel, Label *lowLabel, Label *highLabel,
                                     int &low, int &high)
{
    IsTheInvertColorchanged = true;
    const int p = slider->Value();
    percentLabel->setText(QString::number(p) + QLatin1Char('%'));
    low = GraphicsModule::invertBandLow(p);
    high = GraphicsModule::invertBandHigh(p);
    lowLabel->setText(p > 0 ? QString::number(low) : QStringLiteral("-"));
    highLabel->setText(p > 0 ? QString::number(high) : QStringLiteral("-"));
    sampleRefresh();
    lowLabel->update();
    highLabel->update();
}

void Wglobalsettings::SliderRED_ValueChanged() { offsetChanged(SliderRED(), STred(), gred); }
void Wglobalsettings::SliderGREEN_ValueChanged() { offsetChanged(SliderGREEN(), STgreen(), ggreen); }
void Wglobalsettings::SliderBLUE_ValueChanged() { offsetChanged(SliderBLUE(), STblue(), gblue); }

void Wglobalsettings::Sliderpercentred_ValueChanged()
{
    percentChanged(Sliderpercentred(), STpercentred(), STLR(), STHR(), glowr, ghighr);
}

void Wglobalsettings::Sliderpercentgreen_ValueChanged()
{
    percentChanged(Sliderpercentgreen(), STpercentgreen(), STLG(), STHG(), glowg, ghighg);
}

void Wglobalsettings::Sliderpercentblue_ValueChanged()
{
    percentChanged(Sliderpercentblue(), STpercentblue(), STLB(), STHB(), glowb, ghighb);
}

void Wglobalsettings::SliderRED_Open() { SliderRED()->setValue(GraphicsModule::CinvertRED); }
void Wglobalsettings::SliderGREEN_Open() { SliderGREEN()->setValue(GraphicsModule::CinvertGreen); }
void Wglobalsettings::SliderBLUE_Open() { SliderBLUE()->setValue(GraphicsModule::CinvertBlue); }
void Wglobalsettings::Sliderpercentred_Open() { Sliderpercentred()->setValue(GraphicsModule::cinvertpercentR); }
void Wglobalsettings::Sliderpercentgreen_Open() { Sliderpercentgreen()->setValue(GraphicsModule::cinvertpercentG); }
void Wglobalsettings::Sliderpercentblue_Open() { Sliderpercentblue()->setValue(GraphicsModule::cinvertpercentb); }
void Wglobalsettings::STred_Open() { STred()->setText(QString::number(GraphicsModule::CinvertRED)); }
void Wglobalsettings::STgreen_Open() { STgreen()->setText(QString::number(GraphicsModule::CinvertGreen)); }
void Wglobalsettings::STblue_Open() { STblue()->setText(QString::number(GraphicsModule::CinvertBlue)); }

void Wglobalsettings::STpercentred_Open()
{
    STpercentred()->setText(QString::number(GraphicsModule::cinvertpercentR) + QLatin1Char('%'));
}

void Wglobalsettings::STpercentgreen_Open()
{
    STpercentgreen()->setText(QString::number(GraphicsModule::cinvertpercentG) + QLatin1Char('%'));
}

void Wglobalsettings::STpercentblue_Open()
{
    STpercentblue()->setText(QString::number(GraphicsModule::cinvertpercentb) + QLatin1Char('%'));
}

// A new sample fill from the colour picker (a cancelled picker keeps the
// old one); the label turns between the sample text and the fill's numbers.
bool Wglobalsettings::thebox_MouseDown(int, int)
{
    Color fill = thebox()->FillColor();
    Dialogs::SelectColor(fill, QStringLiteral("select a color"), this);
    thebox()->setFillColor(fill);
    if (thesampletext()->Text().compare(SampleText, Qt::CaseInsensitive) == 0)
        thesampletext()->setText(QStringLiteral("RGB(%1,%2,%3)").arg(fill.red()).arg(fill.green()).arg(fill.blue()));
    else
        thesampletext()->setText(SampleText);
    sampleRefresh();
    return false;
}

bool Wglobalsettings::thesampletext_MouseDown(int, int)
{
    thesampletext()->setTextSize(thesampletext()->TextSize() == 9 ? 10 : 9);
    CaptionFit::fit(thesampletext());
    return false;
}
