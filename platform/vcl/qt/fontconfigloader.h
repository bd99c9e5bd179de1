#pragma once

#include <thread>

class QString;

// Reads the font configuration on a thread of its own while the application
// object and its display connection come up. Reading it is the largest
// single cost of the first frame, and the first font the program asks for
// would otherwise wait for all of it. Qt's font database finds it loaded.
// Waits for the thread when it goes, which must be before Qt's font
// database is first used, or both read it.
class FontConfigLoader
{
public:
    FontConfigLoader();
    ~FontConfigLoader();
    FontConfigLoader(const FontConfigLoader &) = delete;
    FontConfigLoader &operator=(const FontConfigLoader &) = delete;

    // Whether a font of this family is installed, asked of fontconfig: Qt's
    // font database answers only once it has listed every font, which a
    // window can put off until its first text is drawn.
    static bool FamilyInstalled(const QString &family);

private:
    std::thread FThread;
};
