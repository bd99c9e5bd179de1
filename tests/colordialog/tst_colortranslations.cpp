// The colour dialog in the user's language: every text translated, none cut,
// mnemonics that do not clash and reach their controls, and right to left
// laid out and painted as a mirror image.

#include "colordialog/colorchoicedialog.h"
#include "colorliterals.h"
#include "dialogdriver.h"
#include "vcl/qt/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// A visible text of the dialog, with where it was found.
struct Text
{
    QString where;
    QString text;
};

QList<Text> DialogTexts(const QDialog *dialog)
{
    QList<Text> texts{{QStringLiteral("window title"), dialog->windowTitle()}};
    const auto add = [&texts](const QWidget *w, const char *what, const QString &text) {
        if (!text.isEmpty())
            texts.append({QStringLiteral("%1 %2").arg(w->metaObject()->className(), what), text});
    };
    for (const QWidget *w : dialog->findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(w))
            add(w, "text", label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            add(w, "text", button->text());
        add(w, "tool tip", w->toolTip());
        add(w, "accessible name", w->accessibleName());
        add(w, "accessible description", w->accessibleDescription());
    }
    return texts;
}

// The labels and buttons shown in the dialog's present form.
QList<QWidget *> ShownCaptions(const QDialog *dialog)
{
    QList<QWidget *> found;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        const bool caption = qobject_cast<QLabel *>(w) || qobject_cast<QPushButton *>(w);
        if (caption && w->isVisibleTo(dialog))
            found.append(w);
    }
    return found;
}

QString CaptionText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    return static_cast<const QAbstractButton *>(w)->text();
}

std::unique_ptr<ColorChoiceDialog> OpenDialog(bool fullOpen, const QColor &initial = Qt::green)
{
    CustomColorSlots custom = UnsetSlots();
    custom[0] = ColorLiterals::ColorRefValue(
        0x12, 0x34, 0x56); // one set slot, so its name with the colour shows too
    auto dialog = std::make_unique<ColorChoiceDialog>(nullptr, initial, custom, fullOpen, false);
    // OK and Cancel with the icons a Linux desktop's theme gives them, which
    // the offscreen platform's does not.
    const auto *buttons = dialog->findChild<QDialogButtonBox *>();
    for (QAbstractButton *button : buttons->buttons()) {
        const bool ok = buttons->standardButton(button) == QDialogButtonBox::Ok;
        button->setIcon(button->style()->standardIcon(ok ? QStyle::SP_DialogOkButton
                                                         : QStyle::SP_DialogCancelButton));
    }
    dialog->show();
    if (!QTest::qWaitForWindowActive(dialog.get()))
        qWarning("the dialog did not become active");
    return dialog;
}

QString Translated(const char *source)
{
    return QCoreApplication::translate("ColorChoiceDialog", source);
}

// Speaks language as a user of that locale would see it: texts, layout
// direction and the digits of numbers.
void Speak(const QString &language)
{
    const QLocale locale(language);
    QLocale::setDefault(locale);
    InstallTranslations(locale);
}

// Alt and a letter, of any script, as a keyboard with that letter sends it.
void PressMnemonic(QWidget *window, QKeyCombination key)
{
    const QString text = QString(QChar(char16_t(key.key()))).toLower();
    QTest::sendKeyEvent(QTest::Press, window, key.key(), text, key.keyboardModifiers());
    QTest::sendKeyEvent(QTest::Release, window, key.key(), text, key.keyboardModifiers());
}

// Where the label of button is drawn, in the button's device pixels: the
// columns where it differs from the same button drawn without text or icon.
std::pair<int, int> LabelColumns(QPushButton *button)
{
    const QImage drawn = button->grab().toImage();
    const QString text = button->text();
    const QIcon icon = button->icon();
    button->setText({});
    button->setIcon({});
    const QImage bare = button->grab().toImage();
    button->setText(text);
    button->setIcon(icon);
    int first = drawn.width(), last = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != bare.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// The rows, in device pixels, where caption drawn with its mnemonic differs
// from caption drawn with the same text and none: only the underline's,
// unless the underline breaks the shaping of the letters round it, which
// Arabic joins, or pushes the text past the caption's edge. Rows are
// compared by how much ink each holds, which letters moved along by kerning
// split at the underline keep.
template <typename Caption> std::pair<int, int> MnemonicRows(Caption *label)
{
    const QImage drawn = label->grab().toImage();
    const QString text = label->text();
    label->setText(QString(text).remove(u'&'));
    const QImage plain = label->grab().toImage();
    label->setText(text);
    // A pixel and a half of full ink.
    const int threshold = int(1.5 * 255 * label->devicePixelRatio());
    int first = drawn.height(), last = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        int difference = 0;
        for (int x = 0; x < drawn.width(); ++x)
            difference += qGray(drawn.pixel(x, y)) - qGray(plain.pixel(x, y));
        if (std::abs(difference) > threshold) {
            first = std::min(first, y);
            last = std::max(last, y);
        }
    }
    return {first, last};
}

const char *const Languages[] = {"ja", "de", "fr", "zh_CN", "ar"};

} // namespace

class tst_ColorTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void noTextIsCut_data();
    void noTextIsCut();
    void mnemonicsAreUniqueAndReachTheirControls_data();
    void mnemonicsAreUniqueAndReachTheirControls();
    void rightToLeftIsMirrored_data();
    void rightToLeftIsMirrored();
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void qtTextsComeFromTheSystem_data();
    void qtTextsComeFromTheSystem();
};

void tst_ColorTranslations::cleanup()
{
    Speak(QStringLiteral("en_US"));
}

void tst_ColorTranslations::everyTextIsTranslated_data()
{
    // Words a language writes as English does.
    QTest::addColumn<QStringList>("keptAsInEnglish");
    QTest::newRow("ja") << QStringList{"OK"};
    QTest::newRow("de") << QStringList{"OK", "Orange", "Cyan", "Magenta"};
    QTest::newRow("fr") << QStringList{"OK", "Orange", "Cyan", "Violet", "Magenta", "Saturation"};
    QTest::newRow("zh_CN") << QStringList{};
    QTest::newRow("ar") << QStringList{};
}

void tst_ColorTranslations::everyTextIsTranslated()
{
    QFETCH(QStringList, keptAsInEnglish);
    const QList<Text> english = DialogTexts(OpenDialog(true).get());
    Speak(QString::fromLatin1(QTest::currentDataTag()));
    const QList<Text> texts = DialogTexts(OpenDialog(true).get());

    QCOMPARE(texts.size(), english.size());
    // A colour's hex value is the same in every language, alone or after
    // its name in a tooltip.
    const QRegularExpression hexValue(QStringLiteral("^#[0-9A-F]{6}$"));
    const QRegularExpression hexSuffix(QStringLiteral(" \\(#[0-9A-F]{6}\\)$"));
    QStringList untranslated;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString &source = english[i].text;
        if (texts[i].text == source && !hexValue.match(source).hasMatch() &&
            !keptAsInEnglish.contains(QString(source).remove(hexSuffix)))
            untranslated.append(QStringLiteral("%1 \"%2\"").arg(texts[i].where, source));
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));

    // The error box's own texts.
    for (const char *source : {"Unknown exception.", "Exception of type %1."})
        QVERIFY2(QCoreApplication::translate("TApplication", source) != QLatin1StringView(source),
                 source);
}

void tst_ColorTranslations::noTextIsCut_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("fullOpen");
    for (const char *language : Languages) {
        QTest::addRow("%s, short form", language) << QString::fromLatin1(language) << false;
        QTest::addRow("%s, both forms", language) << QString::fromLatin1(language) << true;
    }
}

void tst_ColorTranslations::noTextIsCut()
{
    QFETCH(QString, language);
    QFETCH(bool, fullOpen);
    Speak(language);
    const auto dialog = OpenDialog(fullOpen);
    const QList<QWidget *> captions = ShownCaptions(dialog.get());
    QVERIFY(captions.size() >= (fullOpen ? 15 : 5));
    for (const QWidget *w : captions) {
        const QString text = CaptionText(w);
        const QSize hint = w->sizeHint();
        QVERIFY2(w->width() >= hint.width() && w->height() >= hint.height(),
                 qPrintable(QStringLiteral("\"%1\" is %2x%3, needs %4x%5")
                                .arg(text)
                                .arg(w->width())
                                .arg(w->height())
                                .arg(hint.width())
                                .arg(hint.height())));
        // Drawn whole and shaped as without its mnemonic: the underline,
        // smoothed over a row, is all the mnemonic adds.
        auto *label = qobject_cast<QLabel *>(const_cast<QWidget *>(w));
        auto *button = qobject_cast<QPushButton *>(const_cast<QWidget *>(w));
        const auto [top, bottom] = label ? MnemonicRows(label) : MnemonicRows(button);
        const int band = int(std::ceil((w->fontMetrics().lineWidth() + 1) * w->devicePixelRatio()));
        QVERIFY2(bottom - top < band,
                 qPrintable(QStringLiteral("\"%1\" differs from its text without mnemonic "
                                           "in rows %2-%3")
                                .arg(text)
                                .arg(top)
                                .arg(bottom)));
        if (label) {
            const int advance = w->fontMetrics().horizontalAdvance(QString(text).remove(u'&'));
            QVERIFY2(advance <= w->contentsRect().width(), qPrintable(text));
        }
        if (button) {
            const auto [first, last] = LabelColumns(button);
            // The label clear of the frame on both sides, with a pixel to spare.
            const qreal dpr = button->devicePixelRatio();
            const int clear = int(std::ceil(
                (button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 1) *
                dpr));
            const int width = int(button->width() * dpr);
            QVERIFY2(first >= clear && width - 1 - last >= clear,
                     qPrintable(QStringLiteral("\"%1\" is drawn in columns %2-%3 of %4")
                                    .arg(text)
                                    .arg(first)
                                    .arg(last)
                                    .arg(width)));
        }
        const QRect inDialog(w->mapTo(dialog.get(), QPoint(0, 0)), w->size());
        QVERIFY2(dialog->rect().contains(inDialog), qPrintable(text));
    }
}

void tst_ColorTranslations::mnemonicsAreUniqueAndReachTheirControls_data()
{
    noTextIsCut_data();
}

void tst_ColorTranslations::mnemonicsAreUniqueAndReachTheirControls()
{
    QFETCH(QString, language);
    QFETCH(bool, fullOpen);
    const auto mnemonics = [fullOpen] {
        QList<QKeyCombination> keys;
        const auto dialog = OpenDialog(fullOpen);
        for (const QWidget *w : ShownCaptions(dialog.get())) {
            const QKeySequence key = QKeySequence::mnemonic(CaptionText(w));
            if (!key.isEmpty())
                keys.append(key[0]);
        }
        return keys;
    };
    const qsizetype inEnglish = mnemonics().size();
    Speak(language);
    const QList<QKeyCombination> keys = mnemonics();
    QCOMPARE(keys.size(), inEnglish);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QVERIFY2(keys.indexOf(keys[i]) == i,
                 qPrintable(QKeySequence(keys[i]).toString(QKeySequence::NativeText)));
    }

    // Each key, pressed in a dialog of its own, reaches its control.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const auto dialog = OpenDialog(fullOpen);
        QWidget *target = nullptr;
        for (QWidget *w : ShownCaptions(dialog.get())) {
            if (QKeySequence::mnemonic(CaptionText(w)) == QKeySequence(keys[i]))
                target = w;
        }
        QVERIFY(target);
        if (!target->isEnabled()) // Define, once both forms are open
            continue;
        const QString text = CaptionText(target);
        if (auto *label = qobject_cast<QLabel *>(target)) {
            QVERIFY2(label->buddy(), qPrintable(text));
            PressMnemonic(dialog.get(), keys[i]);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY2(focus && (focus == label->buddy() || label->buddy()->isAncestorOf(focus)),
                     qPrintable(text));
        } else {
            QSignalSpy clicked(static_cast<QAbstractButton *>(target), &QAbstractButton::clicked);
            PressMnemonic(dialog.get(), keys[i]);
            QVERIFY2(clicked.size() == 1 || clicked.wait(1000), qPrintable(text));
        }
    }
}

void tst_ColorTranslations::rightToLeftIsMirrored_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("English, left to right") << "en_US" << false;
    QTest::newRow("Arabic, right to left") << "ar_EG" << true;
}

void tst_ColorTranslations::rightToLeftIsMirrored()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    Speak(language);
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    const auto dialog = OpenDialog(true);
    QCOMPARE(dialog->isRightToLeft(), rightToLeft);
    const auto x = [&](const QWidget *w, qreal along) {
        // A point along w's width in reading order, in the dialog.
        const qreal local = rightToLeft ? w->width() * (1 - along) : w->width() * along;
        return w->mapTo(dialog.get(), QPointF(local, 0)).x();
    };
    // a comes before b in reading order.
    const auto before = [&](const QWidget *a, const QWidget *b) {
        return rightToLeft ? x(a, 0.5) > x(b, 0.5) : x(a, 0.5) < x(b, 0.5);
    };

    QList<QAbstractButton *> swatches;
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
        if (b->isCheckable())
            swatches.append(b);
    }
    QCOMPARE(swatches.size(), 64);
    QVERIFY(before(swatches[0], swatches[1]));
    auto *field = Named(dialog.get(), Translated("Hue and saturation"));
    auto *newSample = Named(dialog.get(), Translated("New"));
    auto *initialSample = Named(dialog.get(), Translated("Initial"));
    QVERIFY(field && newSample && initialSample);
    QVERIFY(before(swatches[7], field));

    // Every number's caption before its box; the other captions start
    // where what they name starts.
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (qobject_cast<QSpinBox *>(label->buddy()))
            QVERIFY2(before(label, label->buddy()), qPrintable(label->text()));
        else if (label->buddy())
            QCOMPARE(x(label, 0), x(label->buddy(), 0));
    }

    // The field's hues run in reading order: yellow a sixth in, magenta a
    // sixth from the end.
    const QImage fieldImage = field->grab().toImage();
    const auto fieldPixel = [&](qreal along) {
        const int px = int(rightToLeft ? field->width() * (1 - along) : field->width() * along);
        return QColor(fieldImage.pixel(px, field->height() / 4));
    };
    const QColor yellowish = fieldPixel(1 / 6.0), magentaish = fieldPixel(5 / 6.0);
    QVERIFY2(yellowish.red() > 200 && yellowish.green() > 150 && yellowish.blue() < 60,
             qPrintable(yellowish.name()));
    QVERIFY2(magentaish.red() > 200 && magentaish.green() < 60 && magentaish.blue() > 150,
             qPrintable(magentaish.name()));
    // A click a quarter in picks a hue below cyan's; the right arrow key
    // moves the point to the right, which is back towards red in right to
    // left.
    auto *hue = Named<QSpinBox>(dialog.get(), Translated("Hue"));
    QVERIFY(hue);
    const int quarter = rightToLeft ? field->width() * 3 / 4 : field->width() / 4;
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(quarter, field->height() / 2));
    QVERIFY2(hue->value() > 60 && hue->value() < 120, qPrintable(QString::number(hue->value())));
    // The marker's white ring shows where the click was, not at its mirror
    // image: nothing else there is as light at half saturation.
    const QImage marked = field->grab().toImage();
    const auto whiteAround = [&](int cx) {
        int count = 0;
        for (int y = field->height() / 2 - 6; y <= field->height() / 2 + 6; ++y) {
            for (int px = cx - 6; px <= cx + 6; ++px)
                count += qGray(marked.pixel(px, y)) > 230;
        }
        return count;
    };
    QVERIFY(whiteAround(quarter) > 0);
    QCOMPARE(whiteAround(field->width() - quarter), 0);
    const int clicked = hue->value();
    QTest::keyClick(field, Qt::Key_Right);
    QCOMPARE(hue->value(), rightToLeft ? clicked - 1 : clicked + 1);

    // The luminosity pointer beside the strip, on the side away from the field.
    auto *lum = Named(dialog.get(), Translated("Luminosity scale"));
    QVERIFY(lum);
    QVERIFY(before(field, lum));
    const QImage lumImage = lum->grab().toImage();
    QTest::mouseClick(lum, Qt::LeftButton, {}, QPoint(lum->width() / 2, lum->height() / 2));
    const int pointerY = lum->height() / 2;
    int darkLeading = 0, darkTrailing = 0;
    for (int px = 0; px < lum->width(); ++px) {
        if (qGray(lumImage.pixel(px, pointerY)) < 60)
            ((px < lum->width() / 2) != rightToLeft ? darkLeading : darkTrailing)++;
    }
    QVERIFY2(darkTrailing > 0, "no pointer after the strip");
    QCOMPARE(darkLeading, 0);

    // The new colour before the initial one, each over its caption.
    QVERIFY(before(newSample, initialSample));
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        const qreal center = x(label, 0.5);
        const qreal atNew = x(newSample, 0.5), atInitial = x(initialSample, 0.5);
        if (label->text() == Translated("New"))
            QVERIFY(std::abs(center - atNew) < std::abs(center - atInitial));
        if (label->text() == Translated("Initial"))
            QVERIFY(std::abs(center - atInitial) < std::abs(center - atNew));
    }

    // The mark of the slot that Add fills sits in its leading top corner.
    QAbstractButton *target = nullptr;
    for (QAbstractButton *swatch : swatches) {
        if (swatch->accessibleDescription().contains(
                Translated("Add to Custom Colors puts the color here")))
            target = swatch;
    }
    QVERIFY(target);
    const QImage targetImage = target->grab().toImage();
    const auto cornerPixel = [&](int along) {
        return QColor(targetImage.pixel(rightToLeft ? target->width() - 1 - along : along, 6));
    };
    const QColor highlight = target->palette().color(QPalette::Highlight);
    QCOMPARE(cornerPixel(6), highlight);
    QVERIFY(cornerPixel(target->width() - 1 - 6) != highlight);

    // The arrow keys in a grid go where they point: left from green is
    // yellow in left to right and cyan in right to left.
    swatches[19]->click();
    swatches[19]->setFocus();
    QTest::keyClick(swatches[19], Qt::Key_Left);
    QCOMPARE(dialog->Color(), rightToLeft ? QColor(Qt::cyan) : QColor(Qt::yellow));
}

void tst_ColorTranslations::languageFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::newRow("ja_JP") << "ja_JP"
                           << "色の設定";
    QTest::newRow("de_AT falls back to de") << "de_AT"
                                            << "Farbe";
    QTest::newRow("de_CH") << "de_CH"
                           << "Farbe";
    QTest::newRow("fr_CA") << "fr_CA"
                           << "Couleur";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "Couleur";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "颜色";
    QTest::newRow("zh_SG writes Simplified Chinese too") << "zh_SG"
                                                         << "颜色";
    QTest::newRow("zh_TW has no Simplified Chinese") << "zh_TW"
                                                     << "Color";
    QTest::newRow("ar_EG") << "ar_EG"
                           << "اللون";
    QTest::newRow("ar_SA") << "ar_SA"
                           << "اللون";
    QTest::newRow("en_GB") << "en_GB"
                           << "Color";
    QTest::newRow("C") << "C"
                       << "Color";
}

void tst_ColorTranslations::languageFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, title);
    // Installed over another language, which goes.
    Speak(QStringLiteral("ja_JP"));
    Speak(locale);
    QCOMPARE(OpenDialog(false)->windowTitle(), title);
    const bool english = title == QLatin1StringView("Color");
    QCOMPARE(QCoreApplication::translate("TApplication", "Unknown exception.") ==
                 QLatin1StringView("Unknown exception."),
             english);
}

void tst_ColorTranslations::qtTextsComeFromTheSystem_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : Languages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void tst_ColorTranslations::qtTextsComeFromTheSystem()
{
    QFETCH(QString, language);
    const auto menuTexts = [] {
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts.append(action->text());
        }
        return texts;
    };
    const QStringList english = menuTexts();
    Speak(language);
    const QStringList texts = menuTexts();
    QCOMPARE(texts.size(), english.size());
    QVERIFY(!texts.isEmpty());
    for (qsizetype i = 0; i < texts.size(); ++i)
        QVERIFY2(texts[i] != english[i],
                 qPrintable(english[i] + " is not translated: is qt6-translations-l10n there?"));
}

QTEST_MAIN(tst_ColorTranslations)
#include "tst_colortranslations.moc"
