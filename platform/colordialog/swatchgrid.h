#pragma once

// The colour dialog's grids of colours: the basic colours and the custom
// slots.

#include <QAbstractButton>
#include <QColor>
#include <optional>
#include <vector>

class QAccessibleInterface;

namespace colorchoice {

// One colour of a grid, or an empty slot. It is a checkable button so that
// screen readers announce which one is chosen.
class Swatch : public QAbstractButton
{
    Q_OBJECT

public:
    Swatch(int index, QWidget *parent);

    int Index() const { return FIndex; }
    std::optional<QColor> Color() const { return FColor; }
    bool IsTarget() const { return FTarget; }

    void SetColor(const std::optional<QColor> &color, const QString &name);

    // Marks the slot that Add to Custom Colors fills next.
    void SetTarget(bool target);

    // What a click, Space or an assistive tool's action does: choose, then
    // take the focus, so that the focus is announced on a checked swatch.
    void Choose();

signals:
    void ArrowPressed(int index, int dx, int dy);

protected:
    // Checked stays checked: choosing a colour twice keeps it chosen. An
    // empty slot is never checked, not even for a moment.
    void nextCheckState() override { setChecked(Color().has_value()); }
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Describe();

    int FIndex;
    std::optional<QColor> FColor;
    bool FHexAside = false;
    bool FTarget = false;
};

// A grid of swatches that is one stop for Tab: the arrow keys move inside
// it and choose as they go.
class SwatchGrid : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Columns = 8;

    SwatchGrid(int count, QWidget *parent);

    Swatch *SwatchAt(int i) const { return FSwatches[std::size_t(i)]; }
    int Count() const { return int(FSwatches.size()); }
    int Selected() const { return FSelected; }

    // Checks the swatch of the colour shown; -1 checks none.
    void SetSelected(int index);

signals:
    void Picked(int index);

private:
    void SetTabStop(int index);
    void Choose(int index);
    void Step(int from, int dx, int dy);

    std::vector<Swatch *> FSwatches;
    int FSelected = -1;
};

// What assistive tools see of a swatch; nullptr for an object of another class.
QAccessibleInterface *CreateSwatchAccessible(const QString &className, QObject *object);

} // namespace colorchoice
