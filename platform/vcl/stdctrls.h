#pragma once

#include "controls.h"

class QPushButton;

// A push button. It takes the keyboard focus, and Space or Return presses it
// while it has the focus.
class TButton : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    Q_INVOKABLE explicit TButton(TComponent *AOwner);

    QString Caption() const;
    void SetCaption(const QString &caption);

private:
    QPushButton *Button() const;
};
