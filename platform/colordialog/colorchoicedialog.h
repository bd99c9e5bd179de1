#pragma once

// The colour-choice dialog that TColorDialog shows: a palette of basic
// colours, 16 custom-colour slots, and a second form that defines colours by
// hue, saturation and luminosity or by red, green and blue.

#include "vcl/core/customcolors.h"
#include "vcl/core/hslcolor.h"

#include <QColor>
#include <QDialog>
#include <QMargins>
#include <QPointer>
#include <functional>

class ColorExchange;
class PickMagnifier;
class QAction;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class ScreenColorPicker;

namespace colorchoice {
class ColorField;
class ColorSample;
class InitialSample;
class LumSlider;
class SwatchGrid;
} // namespace colorchoice

// What the window system tells of the dialog's frame; the caller that shows
// the dialog knows it.
struct DialogFrame
{
    // The frame round the dialog as the window manager put it there, or
    // until it has, the one it is expected to give the dialog.
    std::function<QMargins(const QWidget &dialog)> margins;
    // True where the compositor places windows and the dialog cannot
    // (Wayland).
    bool compositorPlaces = false;
};

class ColorChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    // initial is the colour preselected; its alpha is ignored. fullOpen shows
    // the second form at once; preventFullOpen keeps it closed.
    ColorChoiceDialog(QWidget *owner, const QColor &initial, const CustomColorSlots &customColors,
                      bool fullOpen, bool preventFullOpen);
    ~ColorChoiceDialog() override;

    // The colour being chosen, always opaque.
    QColor Color() const;
    CustomColorSlots CustomColors() const { return FCustomColors; }

    // Sizes the dialog to the work area of its owner's monitor and places
    // it there: centred across the monitor, a third of the free height
    // down, moved only as far as needed to lie inside the work area. Call
    // before it is shown; the frame serves again when the dialog grows.
    void Place(DialogFrame frame);

    // Refuses while the hex field holds text that is no colour.
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildUi(bool fullOpen, bool preventFullOpen);
    QWidget *BuildUiPalette();
    QWidget *BuildUiCustom();
    QWidget *BuildUiSamples();
    QWidget *BuildUiFull();

    // Its natural size, or with the forms scrolled where that size and
    // the frame do not fit into workArea; an invalid workArea has room.
    void FitInto(const QRect &workArea, const QMargins &frame);
    // The frame as Place was told it, none before.
    QMargins FrameMargins() const;
    void SetRgb(const QColor &color);
    void SetHsl(double hue, double sat, double lum);
    void ClearSelection();
    // Chooses the basic colour that is color, if there is one.
    void SelectSwatchOf(const QColor &color);
    void ShowColor();
    void OpenFullForm();
    int NextUnsetSlot(int from) const;
    void SetAddTarget(int slot);
    void AddToCustomColors();
    void ApplyHex();
    void FinishHex();
    // Shows that the hex field's text is no colour, or another refusal.
    void MarkHex(bool invalid, const QString &why = QString());

    // Colours from outside the dialog: the screen, drags and the clipboard.
    void BuildUiExchange();
    void UpdatePickButton();
    void StartPicking();
    // However a pick ends: the button back, and the focus where it was.
    void EndPicking();
    void ShowHovered(const QColor &color);
    void RestoreBeforePicking();
    // A colour from outside becomes the current one, as a swatch click does.
    void TakeColor(const QColor &color);
    // Stores the colour in a custom slot, as Add would there.
    void StoreCustomColor(int slot, const QColor &color);
    void RefusePaste();

    // What a cancelled pick from the screen gives back.
    struct Chosen
    {
        HslColor color;
        int basic = -1;
        int custom = -1;
    };

    DialogFrame FFrame;
    HslColor FColor;
    QColor FInitial;
    CustomColorSlots FCustomColors;
    // The slot that Add fills, -1 for none.
    int FAddTarget = -1;
    bool FTypingHex = false;
    bool FHexInvalid = false;

    QWidget *FContent = nullptr;
    QScrollArea *FScroll = nullptr;
    colorchoice::SwatchGrid *FBasicGrid = nullptr;
    colorchoice::SwatchGrid *FCustomGrid = nullptr;
    QPushButton *FDefineButton = nullptr;
    QWidget *FFullForm = nullptr;
    colorchoice::ColorField *FField = nullptr;
    colorchoice::LumSlider *FLumSlider = nullptr;
    colorchoice::ColorSample *FNewSample = nullptr;
    colorchoice::InitialSample *FInitialSample = nullptr;
    QSpinBox *FHueBox = nullptr;
    QSpinBox *FSatBox = nullptr;
    QSpinBox *FLumBox = nullptr;
    QSpinBox *FRedBox = nullptr;
    QSpinBox *FGreenBox = nullptr;
    QSpinBox *FBlueBox = nullptr;
    QLineEdit *FHexEdit = nullptr;
    QAction *FHexWarning = nullptr;
    QPushButton *FAddButton = nullptr;
    QDialogButtonBox *FButtons = nullptr;
    QPushButton *FOkButton = nullptr;
    QPushButton *FCancelButton = nullptr;
    QPushButton *FPickButton = nullptr;
    ScreenColorPicker *FPicker = nullptr;
    PickMagnifier *FMagnifier = nullptr;
    ColorExchange *FExchange = nullptr;
    Chosen FBeforePicking;
    QPointer<QWidget> FFocusBeforePicking;
};
