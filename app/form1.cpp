/*
 * Builds the shape panel when the form is created, then lets the button edit the panel's fill
 * through the colour dialog, converting from ARGB to TColor and back.
 */
#include "form1.h"

#include "colorconversion.h"

TForm1 *Form1 = nullptr;

void TForm1::FormCreate(TObject * /*Sender*/)
{
    SetCaption(u"GDI+ Ovalora");
    MyPanel = new TMyPanel(this);
    MyPanel->SetParent(this);
    MyPanel->SetLeft(5);
    MyPanel->SetTop(35);
    MyPanel->SetWidth(ClientWidth() - 10);
    // Needs Top set first: a client height of 262 gives 262 - 35 - 5 = 222.
    MyPanel->SetHeight(ClientHeight() - MyPanel->Top() - 5);
    // After the bounds, so the anchors keep the margins just set.
    MyPanel->SetAnchors(TAnchors{akLeft, akTop, akRight, akBottom});
    MyPanel->SetColor(clWhite);
    MyPanel->SetParentBackground(false);
    MyPanel->SetDoubleBuffered(true);
    MyPanel->FBrushColor = 0xFF00FF00;
}

void TForm1::Button1Click(TObject * /*Sender*/)
{
    ColorDialog1->SetColor(ArgbToTColor(MyPanel->FBrushColor));
    if (ColorDialog1->Execute())
        MyPanel->FBrushColor = TColorToArgb(ColorDialog1->Color());
    MyPanel->Invalidate();
}
