// Not a test: the time to read a stored design of N buttons on one panel,
// for growing N, on the Qt back end. Adding controls is linear when ten
// times the buttons take about ten times the time.
//
//     QT_QPA_PLATFORM=offscreen build/bench/design/bench_designloader

#include "application.h"
#include "forms.h"
#include "vcl/core/designloader.h"
#include "vcl/core/standardclasses.h"

#include <QElapsedTimer>
#include <cstdio>
#include <string>

int main()
{
    const ApplicationScope framework("bench_designloader", u"org.ovalora.Bench", u"Ovalora");
    RegisterStandardClasses();
    for (const int count : {1000, 3000, 10000}) {
        String text = u"object Form: TForm\n  object P: TPanel\n";
        for (int i = 0; i < count; ++i)
            text += u"    object B: TButton\n      TabOrder = " + Utf8ToString(std::to_string(i)) +
                    u"\n    end\n";
        text += u"  end\nend\n";
        QElapsedTimer timer;
        timer.start();
        {
            TForm form(nullptr);
            ReadComponentText(text, &form);
        }
        std::printf("%6d buttons: %6lld ms (read, shown and destroyed)\n", count,
                    static_cast<long long>(timer.elapsed()));
    }
}
