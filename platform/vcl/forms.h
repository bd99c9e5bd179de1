#pragma once

// Forms: the top-level windows, each built from the stored design of its
// class.

#include "controls.h"

class TApplication;

// A top-level window. Left and Top place its outer frame; ClientWidth and
// ClientHeight size the area inside the frame.
class TForm : public TWinControl
{
public:
    explicit TForm(TComponent *AOwner);

    const String &Caption() const { return FCaption; }
    void SetCaption(const String &caption);

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int value);
    void SetClientHeight(int value);

    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);

    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }

    // Shows the window; the first show places it as Position says.
    void Show();
    // Closes the window, as the window system's close command does.
    void Close();

    TNotifyEvent OnCreate;

protected:
    void ApplyBounds() override;
    void Publish(TPublisher &P) override;

private:
    friend class TApplication;
    friend class TControlPeer;

    void DoCreate();
    // The window system has moved or resized the frame.
    void FrameChanged(const TRect &frame);

    String FCaption;
    TBorderIcons FBorderIcons = TBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TFormBorderStyle FBorderStyle = bsSizeable;
    TPosition FPosition = poDesigned;
    // The main form when this one was created: poMainFormCenter centres
    // over it. Cleared by the application when the main form goes.
    TForm *FMainForm = nullptr;
    bool FOldCreateOrder = false;
    bool FScaled = true;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FShown = false;
};
