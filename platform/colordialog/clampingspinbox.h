#pragma once

#include <QSpinBox>

namespace colorchoice {

// A number box of the colour dialog. Typing or pasting past the maximum
// gives the maximum, not a refused key, and digits count in any script:
// the user's locale shows its own.
class ClampingSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    ClampingSpinBox(int maximum, const QString &name, QWidget *parent);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
};

} // namespace colorchoice
