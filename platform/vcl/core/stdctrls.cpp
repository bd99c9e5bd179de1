#include "stdctrls.h"

#include <QPushButton>

TButton::TButton(TComponent *AOwner) : TWinControl(AOwner, new QPushButton)
{
    // As a focused button on the original platform: Return presses it too.
    Button()->setAutoDefault(true);
    Button()->setFocusPolicy(Qt::StrongFocus);
    SetBounds(0, 0, 75, 25);
    connect(Button(), &QPushButton::clicked, this, [this] { Click(); });
}

QString TButton::Caption() const
{
    return Button()->text();
}

void TButton::SetCaption(const QString &caption)
{
    Button()->setText(caption);
}

QPushButton *TButton::Button() const
{
    return static_cast<QPushButton *>(Widget());
}
