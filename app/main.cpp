#include "form1.h"
#include "forms.h"
#include "gdipobj.h"

int main()
{
    // The framework comes up first, then GDI+; they go down in the reverse
    // order, after Run has destroyed the window, so GDI+ outlives every paint.
    ApplicationScope framework("ovalora", QStringLiteral(OVALORA_APP_ID),
                               QStringLiteral("Ovalora"));
    GdiplusScope gdiplus;

    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    Application->CreateForm<TForm1>(Form1);
    Application->Run();
    return 0;
}
