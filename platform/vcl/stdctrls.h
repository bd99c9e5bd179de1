#pragma once

#include "controls.h"

// A push button. It takes the keyboard focus, and Space or Return presses it
// while it has the focus.
class TButton : public TWinControl
{
public:
    explicit TButton(TComponent *AOwner);

    const String &Caption() const { return FCaption; }
    void SetCaption(const String &caption);

protected:
    void Publish(TPublisher &P) override;

private:
    String FCaption;
};
