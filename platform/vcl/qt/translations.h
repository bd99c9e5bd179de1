#pragma once

class QLocale;

// Speaks locale's language, or the nearest one there is (ja_JP falls back to
// ja): installs the program's own translations, compiled in, and Qt's own
// for the texts Qt supplies, from the system where it has them. Replaces
// the translations installed by an earlier call. A right-to-left language
// turns the application's layout direction round.
void InstallTranslations(const QLocale &locale);
