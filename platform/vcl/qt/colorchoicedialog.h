#pragma once

// The colour-choice dialog that TColorDialog shows: a palette of basic
// colours, 16 custom-colour slots, and a second form that defines colours by
// hue, saturation and luminosity or by red, green and blue.

#include "vcl/core/customcolors.h"

#include <QColor>
#include <QDialog>

class QAction;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace colorchoice {
class ColorField;
class ColorSample;
class InitialSample;
class LumSlider;
class SwatchGrid;
} // namespace colorchoice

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
    QColor color() const { return m_color; }
    CustomColorSlots customColors() const { return m_custom; }

    // Sizes the dialog to the work area of its owner's monitor and places
    // it there: centred across the monitor, a third of the free height
    // down, moved only as far as needed to lie inside the work area. Call
    // before it is shown.
    void place();

    // Refuses while the hex field holds text that is no colour.
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi(bool fullOpen, bool preventFullOpen);
    QWidget *buildUiPalette();
    QWidget *buildUiCustom();
    QWidget *buildUiSamples();
    QWidget *buildUiFull();

    // Its natural size, or with the forms scrolled where that size and
    // the frame do not fit into workArea; an invalid workArea has room.
    void fitInto(const QRect &workArea, const QMargins &frame);
    void setRgb(const QColor &color);
    void setHsl(double hue, double sat, double lum);
    void clearSelection();
    void selectSwatchOf(const QColor &color);
    void showColor();
    void openFullForm();
    int nextUnsetSlot(int from) const;
    void setAddTarget(int slot);
    void addToCustomColors();
    void applyHex();
    void finishHex();
    void markHex(bool invalid);

    QColor m_color;
    QColor m_initial;
    // Kept apart from m_color so that a grey keeps its hue and black or
    // white its saturation while the user moves through them.
    double m_hue = 0;
    double m_sat = 0;
    double m_lum = 0;
    CustomColorSlots m_custom;
    // The slot that Add fills, -1 for none.
    int m_addTarget = -1;
    bool m_typingHex = false;
    bool m_hexInvalid = false;

    QWidget *m_content = nullptr;
    QScrollArea *m_scroll = nullptr;
    colorchoice::SwatchGrid *m_basicGrid = nullptr;
    colorchoice::SwatchGrid *m_customGrid = nullptr;
    QPushButton *m_defineButton = nullptr;
    QWidget *m_fullForm = nullptr;
    colorchoice::ColorField *m_field = nullptr;
    colorchoice::LumSlider *m_lumSlider = nullptr;
    colorchoice::ColorSample *m_newSample = nullptr;
    colorchoice::InitialSample *m_initialSample = nullptr;
    QSpinBox *m_hueBox = nullptr;
    QSpinBox *m_satBox = nullptr;
    QSpinBox *m_lumBox = nullptr;
    QSpinBox *m_redBox = nullptr;
    QSpinBox *m_greenBox = nullptr;
    QSpinBox *m_blueBox = nullptr;
    QLineEdit *m_hexEdit = nullptr;
    QAction *m_hexWarning = nullptr;
    QPushButton *m_addButton = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
