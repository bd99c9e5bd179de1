<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ColorChoiceDialog</name>
    <message>
        <source>Custom color %1, %2</source>
        <translation>Własny kolor %1, %2</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>nieustawiony</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Określ własne kolory &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Kolory podstawowe:</translation>
    </message>
    <message>
        <source>Cus&amp;tom colors:</source>
        <translation>Wła&amp;sne kolory:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Początkowy</translation>
    </message>
    <message>
        <source>Hex color</source>
        <translation>Kolor w zapisie szesnastkowym</translation>
    </message>
    <message>
        <source>He&amp;x:</source>
        <translation>Kod &amp;HEX:</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Wybierz kolor z ekranu</translation>
    </message>
    <message>
        <source>Not a color</source>
        <translation>To nie jest kolor</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Barwa i nasycenie</translation>
    </message>
    <message>
        <source>Luminosity scale</source>
        <translation>Skala jasności</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Barwa:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Barwa</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Nasycenie:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Jasność:</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Czerwień:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zieleń:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Błęki&amp;t:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Dodaj do własnych kolorów</translation>
    </message>
    <message>
        <source>Every custom color is set: choose the one to replace</source>
        <translation>Wszystkie własne kolory są ustawione: wybierz ten, który chcesz zastąpić</translation>
    </message>
    <message>
        <source>The clipboard holds no color</source>
        <translation>Schowek nie zawiera koloru</translation>
    </message>
    <message>
        <source>Pale red</source>
        <translation>Bladoczerwony</translation>
    </message>
    <message>
        <source>Pale orange</source>
        <translation>Bladopomarańczowy</translation>
    </message>
    <message>
        <source>Pale yellow</source>
        <translation>Bladożółty</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Bladozielony</translation>
    </message>
    <message>
        <source>Pale cyan</source>
        <translation>Bladocyjanowy</translation>
    </message>
    <message>
        <source>Pale blue</source>
        <translation>Bladoniebieski</translation>
    </message>
    <message>
        <source>Pale violet</source>
        <translation>Bladofioletowy</translation>
    </message>
    <message>
        <source>Pale magenta</source>
        <translation>Bladopurpurowy</translation>
    </message>
    <message>
        <source>Light red</source>
        <translation>Jasnoczerwony</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>Jasnopomarańczowy</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>Jasnożółty</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>Jasnozielony</translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation>Jasnocyjanowy</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Jasnoniebieski</translation>
    </message>
    <message>
        <source>Light violet</source>
        <translation>Jasnofioletowy</translation>
    </message>
    <message>
        <source>Light magenta</source>
        <translation>Jasnopurpurowy</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyjanowy</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Ciemnoczerwony</translation>
    </message>
    <message>
        <source>Dark orange</source>
        <translation>Ciemnopomarańczowy</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Ciemnożółty</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Ciemnozielony</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Ciemnocyjanowy</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Ciemnoniebieski</translation>
    </message>
    <message>
        <source>Dark violet</source>
        <translation>Ciemnofioletowy</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Ciemnopurpurowy</translation>
    </message>
    <message>
        <source>Very dark red</source>
        <translation>Bardzo ciemnoczerwony</translation>
    </message>
    <message>
        <source>Very dark orange</source>
        <translation>Bardzo ciemnopomarańczowy</translation>
    </message>
    <message>
        <source>Very dark yellow</source>
        <translation>Bardzo ciemnożółty</translation>
    </message>
    <message>
        <source>Very dark green</source>
        <translation>Bardzo ciemnozielony</translation>
    </message>
    <message>
        <source>Very dark cyan</source>
        <translation>Bardzo ciemnocyjanowy</translation>
    </message>
    <message>
        <source>Very dark blue</source>
        <translation>Bardzo ciemnoniebieski</translation>
    </message>
    <message>
        <source>Very dark violet</source>
        <translation>Bardzo ciemnofioletowy</translation>
    </message>
    <message>
        <source>Very dark magenta</source>
        <translation>Bardzo ciemnopurpurowy</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Gray 88%</source>
        <translation>Szary 88%</translation>
    </message>
    <message>
        <source>Gray 75%</source>
        <translation>Szary 75%</translation>
    </message>
    <message>
        <source>Gray 63%</source>
        <translation>Szary 63%</translation>
    </message>
    <message>
        <source>Gray 50%</source>
        <translation>Szary 50%</translation>
    </message>
    <message>
        <source>Gray 38%</source>
        <translation>Szary 38%</translation>
    </message>
    <message>
        <source>Gray 25%</source>
        <translation>Szary 25%</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>colour name (hex value)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add to Custom Colors puts the color here</source>
        <translation>„Dodaj do własnych kolorów” umieści kolor tutaj</translation>
    </message>
    <message>
        <source>Saturation %1%</source>
        <translation>Nasycenie %1%</translation>
    </message>
    <message>
        <source>Field hue</source>
        <translation>Barwa w polu</translation>
    </message>
    <message>
        <source>Field saturation</source>
        <translation>Nasycenie w polu</translation>
    </message>
</context>
<context>
    <name>CustomControl</name>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Exception of type %1.</source>
        <translation>Wyjątek typu %1.</translation>
    </message>
    <message>
        <source>Unknown exception.</source>
        <translation>Nieznany wyjątek.</translation>
    </message>
</context>
<context>
    <name>colorchoice::ColorPortal</name>
    <message>
        <source>Looking for the desktop portal</source>
        <translation>Szukanie portalu pulpitu</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and there is no session bus to reach it</source>
        <translation>Wybranie koloru z ekranu wymaga portalu pulpitu, a nie ma magistrali sesji, by się z nim połączyć</translation>
    </message>
    <message>
        <source>Picking a color needs the desktop portal, and the session bus cannot be reached</source>
        <translation>Wybranie koloru z ekranu wymaga portalu pulpitu, a magistrala sesji jest nieosiągalna</translation>
    </message>
    <message>
        <source>Picking a color needs a desktop portal that offers it, and there is none</source>
        <translation>Wybranie koloru z ekranu wymaga portalu pulpitu, który to umożliwia, a takiego nie ma</translation>
    </message>
</context>
<context>
    <name>colorchoice::ScreenColorPicker</name>
    <message>
        <source>This display offers no way to read the screen</source>
        <translation>Ten ekran nie pozwala odczytać swojej zawartości</translation>
    </message>
    <message>
        <source>Another program holds the pointer, so picking could not start</source>
        <translation>Inny program przejął wskaźnik, więc nie można było zacząć wybierania koloru</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so picking could not start</source>
        <translation>Inny program przejął klawiaturę, więc nie można było zacząć wybierania koloru</translation>
    </message>
</context>
</TS>
