#pragma once

// Mnemonics in the colour dialog: each an event filter for the controls it
// is installed on.

#include <QObject>

namespace colorchoice {

// Presses a push button at once on its mnemonic: Qt presses it a tenth of a
// second late, and a key typed meanwhile would act first. A disabled
// button, or a mnemonic that several controls share, is left to Qt.
class PressOnMnemonic : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Keeps Alt with a letter out of a text field: it is a mnemonic or nothing,
// and one whose control is disabled must not type its letter there.
class AltLetterGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace colorchoice
