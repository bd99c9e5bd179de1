#pragma once

// The Qt back end's windows of controls, for the back end itself and for
// the tests of Qt behaviour.

class QWidget;
class TControl;

// What every peer of the Qt back end is: the owner of one QWidget.
class QtPeer
{
public:
    virtual ~QtPeer();
    virtual QWidget *Widget() const = 0;
};

// The widget that shows a control; nullptr for none.
QWidget *WidgetOf(const TControl *control);
