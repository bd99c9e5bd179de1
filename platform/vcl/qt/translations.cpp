#include "vcl/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const char *const TranslatorName = "ovalora-translator";

// Texts of Qt's own that the program needs in its language even where the
// system has no translations of Qt: the layout direction ("RTL" in a
// right-to-left language) and the dialog buttons, worded as the platform's
// colour dialog words them.
[[maybe_unused]] const char *const QtTexts[] = {
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
};

void InstallTranslator(const QLocale &locale, const QString &name, const QString &directory)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(QLatin1StringView(TranslatorName));
    // Simplified Chinese is written alike wherever it is (Singapore as
    // China), but its translations are named after China alone.
    const QLocale simplifiedChinese(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    const bool loaded = translator->load(locale, name, QStringLiteral("_"), directory) ||
                        (locale.script() == QLocale::SimplifiedHanScript &&
                         translator->load(simplifiedChinese, name, QStringLiteral("_"), directory));
    if (loaded)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void InstallTranslations(const QLocale &locale)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // A translator leaves the application when it is destroyed.
    qDeleteAll(app->findChildren<QTranslator *>(QLatin1StringView(TranslatorName),
                                                Qt::FindDirectChildrenOnly));
    // The one installed last is asked first: ours before Qt's.
    InstallTranslator(locale, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    InstallTranslator(locale, QStringLiteral("ovalora"), QStringLiteral(":/i18n"));
}
