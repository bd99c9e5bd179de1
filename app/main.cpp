#include "application.h"
#include "form1.h"
#include "gdipobj.h"

int main()
{
    // The framework comes up first, then GDI+; they go down in the reverse
    // order, after Run has destroyed the window, so GDI+ outlives every paint.
    ApplicationScope framework("ovalora", u"" OVALORA_APP_ID, u"Ovalora");
    GdiplusScope gdiplus;

    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    Application->CreateForm<TForm1>(Form1);
    Application->Run();
    return 0;
}
