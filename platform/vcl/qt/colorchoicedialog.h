#pragma once

// The colour-choice dialog that TColorDialog shows: a palette of basic
// colours, 16 custom-colour slots, and a second form that defines colours by
// hue, saturation and luminosity or by red, green and blue.

#include "customcolors.h"

#include <QColor>
#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace colorchoice {
class ColorField;
class LumSlider;
class Preview;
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

private:
    void buildUi(bool fullOpen, bool preventFullOpen);
    QWidget *buildUiPalette();
    QWidget *buildUiCustom();
    QWidget *buildUiFull();

    void setRgb(const QColor &color);
    void setHsl(double hue, double sat, double lum);
    void clearBasicSelection();
    void showColor();
    void openFullForm();
    void addToCustomColors();
    void applyHex();

    QColor m_color;
    QColor m_initial;
    // Kept apart from m_color so that a grey keeps its hue and black or
    // white its saturation while the user moves through them.
    double m_hue = 0;
    double m_sat = 0;
    double m_lum = 0;
    CustomColorSlots m_custom;
    int m_nextCustom = 0;

    colorchoice::SwatchGrid *m_basicGrid = nullptr;
    colorchoice::SwatchGrid *m_customGrid = nullptr;
    QPushButton *m_defineButton = nullptr;
    QWidget *m_fullForm = nullptr;
    colorchoice::ColorField *m_field = nullptr;
    colorchoice::LumSlider *m_lumSlider = nullptr;
    colorchoice::Preview *m_preview = nullptr;
    QSpinBox *m_hueBox = nullptr;
    QSpinBox *m_satBox = nullptr;
    QSpinBox *m_lumBox = nullptr;
    QSpinBox *m_redBox = nullptr;
    QSpinBox *m_greenBox = nullptr;
    QSpinBox *m_blueBox = nullptr;
    QLineEdit *m_hexEdit = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
